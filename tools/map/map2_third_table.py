"""The third script table's scripts on the second map's demo level, which make_map2.py lists after
the second table's."""

# (x, y, id): the script listed as "x_y_id" on tile (x, y), after the tile's other scripts.
PLACEMENTS = []
# (x, y, animation file, picture): decorations of the first layer for those scripts ("0" for none).
DECORATIONS = []
