"""The pack's text dictionaries ("text.xml", "fonts/string.xml"): generators add their keys to them."""
import re
from xml.sax.saxutils import escape

from assetlib.paths import asset


def add_texts(texts, replace=False, name="text.xml"):
    """Adds the (key, text) pairs whose key is missing from the dictionary; entries already there
    stay, or with `replace` take the given text."""
    path = asset(name)
    with open(path, encoding="utf-8") as f:
        content = f.read()
    if replace:
        content = replace_texts(content, texts)
    present = set(re.findall(r"<key>([^<]*)</key>", content))
    added = "".join("  <key>%s</key>\n  <string>%s</string>\n" % (key, value)
                    for key, value in texts.items() if key not in present)
    if added:
        content = content.replace("</dict>\n</plist>", added + "</dict>\n</plist>")
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def replace_texts(content, texts):
    """The dictionary's text with the present keys' strings replaced by the given ones."""

    def entry(match):
        key = match.group(1)
        return match.group(0) if key not in texts else "<key>%s</key>\n  <string>%s</string>" % (key, texts[key])

    return re.sub(r"<key>([^<]*)</key>\n  <string>[^<]*</string>", entry, content)


def add_skill_texts(table, suffixes):
    """Writes a skill's words into "fonts/string.xml": for each row (skill id, text, ...) of the
    table, "skill_id_<id><suffix>" takes the text in the suffix's place, replacing what is there."""
    entries = {}
    for skill, *words in table.values():
        for suffix, text in zip(suffixes, words, strict=True):
            entries["skill_id_%d%s" % (skill, suffix)] = escape(text, {"'": "&apos;"})
    add_texts(entries, replace=True, name="fonts/string.xml")
