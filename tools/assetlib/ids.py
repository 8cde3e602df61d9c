"""Id lists written as runs, as the script tables' placements give them."""


def runs(*pairs):
    """The ids of every (first, last) pair and of every single id, in order."""
    ids = []
    for p in pairs:
        a, b = p if isinstance(p, tuple) else (p, p)
        ids += list(range(a, b + 1))
    return ids
