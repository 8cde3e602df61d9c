"""The third script table's scripts on the fourth map's demo level, which make_map4.py lists after
the second table's: (x, y, id) placements, the cells they start shut, the floor they need kept open
and their decorations (x, y, animation file, picture). The third table's fourth-map ids come with
its own issues; until then it places nothing."""

PLACEMENTS = []
SHUT = []
FLOOR = []
DECORATIONS = []
