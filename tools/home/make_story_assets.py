#!/usr/bin/env python3
"""Writes what the home story needs of the pack: the texts of its episodes, of the choice box and
of the ghost child's story, in "text.xml". The choice box's pictures come with the map's event
pictures; the figures' fixed frames with the home figures."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib.texts import add_texts  # noqa: E402


def numbered(prefix, lines, first=1):
    return {"%s%d" % (prefix, n): line for n, line in enumerate(lines, first) if line is not None}


# The opening: the guide brings the first resident to the abandoned keepers' yard.
OPENING = numbered("JuQing_1_s_", [
    "Here we are. Tomb keepers lived in this yard once.",
    "Nobody has lived here for years, but the walls still stand.",
    "Take these to begin with: food and a torch.",
    "The keeper's slips, a tomb pass, a jue to come home.",
    "The slips tell how the keepers made their tools, medicines and meals.",
    "Send your companion to a bench and see what it can make.",
    "Once the stove is lit, travellers will come by to trade.",
    "I go down the hill now. Toward evening I come back with a guest.",
])

# Episode 2: character 0 arrives with a pack, character 6 after it; the three set out to explore.
EPISODE_2 = numbered("JuQing_2_s_", [
    "So this is the yard you wrote to me about.",
    "What a pack... I brought all I could carry.",
    "Let me set my tools down here.",
    "The ground is full of broken tiles.",
    "Someone has been digging under these ruins.",
    "You made it here before the rain. Good.",
    "Those ruins hide a shaft. I marked it on my map.",
    "Explore the hills first; the tombs can wait.",
    "Then we go together, all three of us.",
    "I will lead. I know the paths to the east.",
    "Come, night is falling.",
    None,
    "Exploration is open: send companions into the hills.",
])

# Episode 3: the old ferryman comes with character 6 and leaves the yard a keepsake.
EPISODE_3 = numbered("JuQing_3_s_", [
    "I brought someone who knows these hills.",
    "Greetings. I kept the ferry below for forty years.",
    "I have something for whoever keeps this yard.",
    "Call your friend to the counter to meet him.",
    "Ah, you keep the counter now.",
    "Long ago the keepers fished the river and traded the catch.",
    "They went down with torches and rations.",
    "Alone, fight small beasts; leave guarded chests.",
    "This tray was my father's. Take it, for luck below.",
    "With a tray like that the spirits will know you.",
    "The river is yours to fish now. Mind the current.",
    "Below, the homeward jue in your bag brings you back.",
])

# Episode 5: a stranger asks for the celadon bowl and offers to stay.
EPISODE_5 = numbered("JuQing_5_s_", [
    "Excuse me, is this the keepers' yard?",
    "I heard you brought a celadon bowl up from the tombs.",
    "That bowl stood in my family's shrine.",
    "I have no money, but I can work.",
    "Give me the bowl and I will stay and serve this yard.",
    "Thank you. I will not forget it.",
    "Show me where to put my things.",
    "A new companion joins the yard.",
    "I understand. I will look elsewhere.",
])

# Episode 6: the guide comes back with news of a second tomb.
EPISODE_6 = numbered("JuQing_6_s_", [
    "You have been busy since I left.",
    "The first tomb is quiet now.",
    "But the rain has opened another entrance.",
    "Deeper in the hills, where the old road ends.",
    "Its doors were sealed with a coffin lock.",
    "Prepare well: lamps, food and strong companions.",
    "I will wait for your news.",
])
EPISODE_6["JuQing_6_s_m"] = "A second tomb has opened. Prepare the descent."

# Episode 7: the man the party freed from the coffin chamber joins the yard.
EPISODE_7 = numbered("JuQing_7_s_", [
    "So you are the ones who opened the coffin chamber.",
    "I was trapped down there for three days.",
    "Your companion found me and carried me out.",
    "I have nothing to repay you with but these.",
    "A fish bi and a lamp from the chamber walls.",
    "And my two hands, if you will have them.",
    "I know every lock in those tombs.",
    "Take them. I will stay.",
    "A new companion joins the yard.",
])

# Episode 8: the wanderer who asks for road rations, until the yard has shown what it is.
EPISODE_8 = numbered("JuQing_8_s_", [
    "A bite to eat for an old wanderer?",
    "I have walked for days. Could you spare some rations?",
    "Twenty would carry me to the next town.",
    "Bless you. I will remember this yard.",
    "It is me again, the wanderer.",
    "The road was long. Could you spare twenty rations again?",
    "Five times you fed me and asked for nothing.",
    "I am no beggar. I came to see what this yard is made of.",
    "I kept the eastern tombs myself, before you were born.",
    "You turned me away today, yet you fed me before.",
    "A kind heart that knows its limits.",
    "Then hear the truth: I only played the beggar.",
    "Hm. Another day, then.",
    "The wanderer joins the yard.",
    "Take this water skin; it has never run dry.",
    "And let me stay. I have walked enough.",
])

CHOICES = {
    "JuQing_XuanZe_biaoti": "Choose",
    "juqing5_xz_wen": "Give the celadon bowl to the stranger?",
    "juqing5_xz_0": "Give it",
    "juqing5_xz_1": "Keep it",
    "juqing8_xz_wen": "Give the wanderer twenty road rations?",
    "juqing8_xz_0": "Give",
    "juqing8_xz_1": "Refuse",
    "xm_map5_wen": "Start from which level? Every five levels reached open a start five levels deeper.",
    "xm_map5_0": "From the entrance",
}
# Choice j starts the run after level 5 j: its first level is 5 j + 1.
CHOICES.update({"xm_map5_%d" % j: "From level %d" % (5 * j + 1) for j in range(1, 21)})

# The ghost child's story, one line a key.
GHOST_CHILD = numbered("juqing_xiaohai_", [
    "On the way home a small voice followed us.",
    "It asked for the tiger bi we carried.",
    "A child, pale as mist, walked beside the lamp.",
    "It said the bi had lain on its mother's grave.",
    "We laid the bi on a stone by the road.",
    "The child knelt and touched it once.",
    "Then it smiled, and the mist lifted.",
    "Where it had stood lay a small, warm seal.",
    "The night was quiet all the way home.",
    "Tap to go on.",
], first=0)

# Shown at a post as soon as a companion is sent there, after the companion's name: the walk
# takes a few seconds, and the episodes wait for it.
ON_THE_WAY = {"home_zai_lu": "is on the way."}


if __name__ == "__main__":
    texts = {}
    for part in (OPENING, EPISODE_2, EPISODE_3, EPISODE_5, EPISODE_6, EPISODE_7, EPISODE_8, CHOICES, GHOST_CHILD, ON_THE_WAY):
        texts.update(part)
    add_texts(texts, replace=True)
