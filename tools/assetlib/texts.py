"""The pack's text dictionary "text.xml": generators add their keys to it."""
import re

from assetlib.paths import asset


def add_texts(texts):
    """Adds the (key, text) pairs whose key is missing from "text.xml"; entries already there stay."""
    path = asset("text.xml")
    with open(path, encoding="utf-8") as f:
        content = f.read()
    present = set(re.findall(r"<key>([^<]*)</key>", content))
    added = "".join("  <key>%s</key>\n  <string>%s</string>\n" % (key, value)
                    for key, value in texts.items() if key not in present)
    if added:
        content = content.replace("</dict>\n</plist>", added + "</dict>\n</plist>")
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)
