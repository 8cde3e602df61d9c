"""Writes the battle's slash layouts: one streak picture whose opacity flares and fades while a
second property moves."""

HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<!-- {comment} -->
<layout version="1">
  <node type="Node" name="{name}">
    <node type="Sprite" name="slash" opacity="0">
      <picture role="normal" path="daokandonghua/kan_slash.png"/>
    </node>
  </node>
  <timeline frameRate="30" duration="{frames}">
    <track node="slash" property="opacity">
      <frame index="0" value="0"/>
      <frame index="{rise}" value="255"/>
      <frame index="{frames}" value="0"/>
    </track>
    <track node="slash" property="{prop}">
"""
TAIL = """    </track>
  </timeline>
</layout>
"""


def write_slash(path, name, comment, frames, rise, prop, keys):
    """keys: (frame index, value text) of the second property, in order."""
    lines = "".join('      <frame index="%d" value="%s"/>\n' % key for key in keys)
    with open(path, "w") as f:
        f.write(HEAD.format(comment=comment, name=name, frames=frames, rise=rise, prop=prop) + lines + TAIL)
