"""Writes layout files (docs/layout-format.md): a tree of nodes with their pictures and callbacks,
and an optional timeline. Generators build the tree from Node values and call write().

    root = node("Node", "root", cls="MyClass", size=(720, 1280), children=[
        button("Button_ok", "ok", "du_img/an.png", position=(360, 200), title="OK"),
    ])
    write(asset("res/panel.csb"), root, comment="A panel with one button.")

Attribute values may be numbers, booleans, text or pairs and triples (written "x,y" and "r,g,b");
None leaves an attribute out. Attributes are written in the order given.
"""
from xml.sax.saxutils import quoteattr

DECLARATION = '<?xml version="1.0" encoding="UTF-8"?>\n'


def _text(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, (tuple, list)):
        return ",".join(_text(v) for v in value)
    if isinstance(value, float):
        return ("%.3f" % value).rstrip("0").rstrip(".")
    return str(value)


def _attributes(pairs):
    return "".join(" %s=%s" % (key, quoteattr(_text(value))) for key, value in pairs if value is not None)


class Node:
    """One layout node: its type, its attributes in order, pictures (role, path, source) and children."""

    def __init__(self, kind, name=None, attributes=(), pictures=(), children=()):
        self.kind = kind
        self.attributes = [("name", name)] + list(attributes)
        self.pictures = list(pictures)
        self.children = list(children)

    @property
    def name(self):
        return self.attributes[0][1]

    def add(self, *children):
        self.children.extend(children)
        return self

    def walk(self, path=""):
        """(path of names, node) for this node and every node below it."""
        yield path, self
        for child in self.children:
            yield from child.walk((path + "/" if path else "") + (child.name or ""))

    def lines(self, indent):
        pad = "  " * indent
        head = pad + "<node" + _attributes([("type", self.kind)] + self.attributes)
        inner = []
        for role, path, source in self.pictures:
            inner.append(pad + "  <picture" + _attributes([("role", role), ("path", path), ("source", source)]) + "/>")
        for child in self.children:
            inner.extend(child.lines(indent + 1))
        if not inner:
            return [head + "/>"]
        return [head + ">"] + inner + [pad + "</node>"]


# Keyword names that are Python words or differ from the file's attribute names.
RENAMED = {"cls": "class", "callback_type": "callbackType", "callback": "callbackName"}


def node(kind, name=None, pictures=(), children=(), **attributes):
    """A node of any type; keyword attributes as the file names them (cls for class)."""
    return Node(kind, name, [(RENAMED.get(k, k), v) for k, v in attributes.items()], pictures, children)


def picture(path, role="normal", source=None):
    return (role, path, source)


def sprite(name, path, **attributes):
    return node("Sprite", name, [picture(path)], **attributes)


def image(name, path, **attributes):
    return node("ImageView", name, [picture(path)], **attributes)


def button(name, callback, normal, pressed=None, callback_type="click", **attributes):
    """A button that reports to its custom class under the callback name."""
    pictures = [picture(normal)] + ([picture(pressed, "pressed")] if pressed else [])
    return node("Button", name, pictures, callbackType=callback_type, callbackName=callback, **attributes)


def text(name, words, size=24, colour=(255, 255, 255), **attributes):
    return node("Text", name, text=words, fontSize=size, textColor=colour, **attributes)


class Track:
    """The key frames of one property of one node: (index, value) or (index, value, tween)."""

    def __init__(self, path, prop, keys, source=None):
        self.path, self.prop, self.keys, self.source = path, prop, list(keys), source

    def lines(self):
        out = ["    <track%s>" % _attributes([("node", self.path), ("property", self.prop)])]
        for key in self.keys:
            index, value = key[0], key[1]
            tween = None if len(key) < 3 or key[2] else False
            out.append("      <frame%s/>" % _attributes(
                [("index", index), ("value", value), ("source", self.source), ("tween", tween)]))
        return out + ["    </track>"]


class Timeline:
    """Key frames at a frame rate up to a last frame, with named frame ranges."""

    def __init__(self, duration, frame_rate=30, tracks=(), animations=()):
        self.duration, self.frame_rate = duration, frame_rate
        self.tracks, self.animations = list(tracks), list(animations)

    def lines(self):
        out = ["  <timeline%s>" % _attributes([("frameRate", self.frame_rate), ("duration", self.duration)])]
        for name, start, end in self.animations:
            out.append("    <animation%s/>" % _attributes([("name", name), ("start", start), ("end", end)]))
        for track in self.tracks:
            out.extend(track.lines())
        return out + ["  </timeline>"]


def render(root, timeline=None, comment=None):
    lines = ['<layout version="1">'] + root.lines(1) + (timeline.lines() if timeline else []) + ["</layout>"]
    head = DECLARATION + ("<!-- %s -->\n" % comment if comment else "")
    return head + "\n".join(lines) + "\n"


def write(path, root, timeline=None, comment=None):
    with open(path, "w", encoding="utf-8") as f:
        f.write(render(root, timeline, comment))


def write_slash(path, name, comment, frames, rise, prop, keys):
    """The battle's slash layouts: one streak picture whose opacity flares and fades while a second
    property moves. keys: (frame index, value text) of the second property, in order."""
    streak = sprite("slash", "daokandonghua/kan_slash.png", opacity=0)
    flare = Track("slash", "opacity", [(0, 0), (rise, 255), (frames, 0)])
    write(path, node("Node", name, children=[streak]), Timeline(frames, tracks=[flare, Track("slash", prop, keys)]),
          comment)
