"""Writes XML property lists, the form the level, item and particle files use."""
from xml.sax.saxutils import escape

HEADER = ('<?xml version="1.0" encoding="UTF-8"?>\n'
          '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
          '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
          '<plist version="1.0">\n')


def _value(value, indent, real):
    pad = "  " * indent
    if isinstance(value, dict):
        lines = [pad + "<dict>"]
        for key, inner in value.items():
            lines.append(pad + "  <key>%s</key>" % escape(str(key)))
            lines.append(_value(inner, indent + 1, real))
        lines.append(pad + "</dict>")
        return "\n".join(lines)
    if isinstance(value, list):
        return "\n".join([pad + "<array>"] + [_value(inner, indent + 1, real) for inner in value] + [pad + "</array>"])
    if isinstance(value, bool):
        return pad + ("<true/>" if value else "<false/>")
    if isinstance(value, int):
        return pad + "<integer>%d</integer>" % value
    if isinstance(value, float):
        return pad + "<real>" + real % value + "</real>"
    return pad + "<string>%s</string>" % escape(str(value))


def write(path, root, real="%g"):
    """Writes the dictionary root; real is the format of floating values ("%r" keeps every digit)."""
    with open(path, "w", encoding="utf-8") as out:
        out.write(HEADER + _value(root, 0, real) + "\n</plist>\n")
