"""Pieces the asset generators share: PNG writing, drawing helpers, property lists."""
