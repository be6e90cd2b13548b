#!/usr/bin/env python3
"""Takes a picture of each screen and popup, at three shapes of screen and in both languages, for a person to look at.

    tools/look.py OUT [--shapes 1280x720 1024x768 1512x720] [--languages en es]

writes OUT/<shape>-<language>/<screen>.png from three runs: the start-up and the first run of a new game, reading on
through the dialogue; a late save's restaurant, side rooms, decoration mode, kitchen and each popup; and the same save
with the ramen house bought and mended. Build first (tools/build.sh default). A tap that finds nothing is reported
and the run goes on.
"""

import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
LATE_SAVE = ROOT / "tests/fixtures/soak/late.json"
# The saved variables of owning the ramen house and of its mended bar.
OWNS_RAMEN_HOUSE = "13264faf-b17f-485b-9ae7-60e7c38fff53"
RAMEN_BAR_REPAIRED = "14053c60-e9b3-4d34-ad1f-c25509c6ebc8"

# The main menu's entries, and the names of their pictures.
MENU = [("Staff", "staff"), ("Guests", "guests"), ("Pantry", "pantry"), ("Recipes", "recipes"), ("Shop", "shop"),
        ("Settings", "settings"), ("Map", "map")]
# The settings' links, each a view of its own.
SETTINGS_LINKS = [("Links/Support", "settings-support"), ("Links/Age", "settings-age"),
                  ("Links/Account", "settings-account"), ("Links/PrivacyCenter", "settings-privacy-center"),
                  ("Links/PrivacyOptions", "settings-privacy-options")]
# Buttons of the restaurant's screen that open something.
HUD_BUTTONS = [("ShopButton", "shop-button"), ("Coins", "coins"), ("Checklist/Button", "tasks"),
               ("DoublePayment/Button", "double-payment"), ("SpeedCooking/Button", "speed-cooking")]


class Game:
    """One run of the driver, a command at a time."""

    def __init__(self, drive, folder, *flags):
        self.folder = folder
        self.data = tempfile.TemporaryDirectory()
        self.process = subprocess.Popen([drive, "--data-dir", self.data.name, *flags], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            print(f"{self.folder.name}: {command}: {answer.get('error')}", file=sys.stderr)
        return answer

    def shot(self, name):
        self(f"shot {self.folder / name}.png")

    def look(self, text=""):
        return self(f"look {text}".strip()).get("objects", [])

    def close(self):
        self.process.stdin.close()
        self.process.wait()
        self.data.cleanup()


def first_run(game):
    """The start-up's questions, then the first run as far as the tutorial leads in a few dozen steps."""
    game("launch")
    game("wait 2")
    game.shot("splash")
    game("wait 5")
    game.shot("notice")
    game("tap Accept")
    game("wait 2")
    game.shot("age")
    for key in ("Keys/Key3", "Keys/Key0"):
        game(f"tap {key}")
    game.shot("age-typed")
    game("tap Keys/Ok")
    game("wait 3")
    game.shot("consent")
    game("tap Body/Allow")
    game("wait 4")
    last, tries = None, 0
    for step in range(200):
        seen = game.look()
        hands = [s for s in seen if s["path"].endswith("/Hand")]
        # A new picture only for a new line of dialogue or a hand somewhere else.
        now = (sorted(s.get("text", "") for s in seen if s.get("text")), [h["path"] for h in hands])
        tries = tries + 1 if now == last else 0
        if not tries:
            game.shot(f"first-{step:03d}")
        last = now
        if hands:
            # The hand takes no taps, so a tap on it reaches what it points at: at its middle, else at the finger,
            # which is at one of its corners as the hand is turned.
            x, y, width, height = hands[0]["rect"]
            spots = [(0.5, 0.5), (0.15, 0.9), (0.85, 0.9), (0.1, 0.3), (-0.1, 0.5)]
            across, up = spots[tries % len(spots)]
            game(f"tap {x + width * across:.0f} {y + height * up:.0f}")
        else:
            game("tap 640 200")
        game("wait 1.5")


def menu(game, entry, name, then=None):
    game("tap MainButton")
    game("wait 1")
    game(f"tap Menu/{entry}")
    game("wait 1.5")
    game.shot(name)
    if then:
        then(game)
    game("key escape")
    game("wait 1")


def guest_tabs(game):
    for tab in ("Special", "Celebrity", "Bad"):
        game(f"tap Tabs/{tab}")
        game("wait 1")
        game.shot(f"guests-{tab.lower()}")


def settings_links(game):
    for link, name in SETTINGS_LINKS:
        game(f"tap {link}")
        game("wait 1.5")
        game.shot(name)
        # The consent form wants an answer, not the back key.
        game("tap Body/Allow" if link == "Links/PrivacyOptions" else "key escape")
        game("wait 1")


def late_game(game):
    game("launch")
    game("wait 8")
    game.shot("hud")
    game("tap MainButton")
    game("wait 1")
    game.shot("menu")
    game("key escape")
    game("wait 1")
    for entry, name in MENU:
        menu(game, entry, name, {"Settings": settings_links, "Guests": guest_tabs}.get(entry))
    for button, name in HUD_BUTTONS:
        game(f"tap {button}")
        game("wait 1.5")
        game.shot(name)
        game("key escape")
        game("wait 1")
    game("tap Promote")
    game("wait 1")
    game.shot("promote")
    game("tap Decoration/Button")
    game("wait 2")
    game.shot("decoration")
    game("key escape")
    game("wait 2")
    for side in ("RightArrow", "LeftArrow", "LeftArrow", "RightArrow"):
        game(f"tap {side}")
        game("wait 2")
        game.shot(f"side-{side}")
    # Once the first guests sit, the chef leads into the kitchen.
    game("wait 20")
    game.shot("serving")
    game("tap Chef(Clone)")
    game("wait 1")
    game.shot("kitchen")
    game("tap Book/CookBook")
    game("wait 1.5")
    game.shot("kitchen-cookbook")
    game("key escape")
    game("wait 1")
    for ingredient in ("nori", "rice", "salmon"):
        game(f"tap Buttons/{ingredient}")
    game("wait 0.5")
    game.shot("kitchen-cooking")
    # The back key in the kitchen asks whether to leave the game.
    game("key escape")
    game("wait 1")
    game.shot("exit")


def answer_overlays(game, name):
    """Pictures each overlay that waits for an answer (a newcomer, a star, a reward) and answers it."""
    for index in range(6):
        answers = [s for s in game.look() if s.get("tappable") and s["path"].endswith(("/Ok", "/Continue", "/Claim"))]
        if not answers:
            return
        game.shot(f"{name}-{index}")
        game(f"tap {answers[0]['path']}")
        game("wait 1.5")


def ramen_house(game):
    """The second restaurant, bought and with its bar mended, entered by the map."""
    game("launch")
    game("wait 8")
    for name, value in [("Ratings:R1_Rating", "5"), (OWNS_RAMEN_HOUSE, "1"), (RAMEN_BAR_REPAIRED, "True"),
                        ("BrokenItems:R2_MainBar_0", '{"state":0,"waitTime":""}')]:
        game(f"var {name} {value}")
    game("tap MainButton")
    game("wait 1")
    game("tap Menu/Map")
    game("wait 1.5")
    game.shot("map-both")
    game("tap Restaurant2/Card")
    game("wait 8")
    game.shot("ramen")
    answer_overlays(game, "ramen-overlay")
    game("tap Decoration/Button")
    game("wait 2")
    game.shot("ramen-decoration")
    game("tap Decoration/Button")
    game("wait 2")
    game("wait 15")
    game.shot("ramen-serving")
    game("tap Chef(Clone)")
    game("wait 1")
    game.shot("ramen-kitchen")


def main():
    flags = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    flags.add_argument("out", type=pathlib.Path)
    flags.add_argument("--shapes", nargs="+", default=["1280x720", "1024x768", "1512x720"])
    flags.add_argument("--languages", nargs="+", default=["en", "es"])
    flags.add_argument("--drive", default=str(ROOT / "build/kelpnook-drive"))
    flags.add_argument("--only", choices=["first", "late", "ramen"], help="Take only one of the two runs")
    options = flags.parse_args()
    for shape in options.shapes:
        for language in options.languages:
            folder = (options.out / f"{shape}-{language}").resolve()
            folder.mkdir(parents=True, exist_ok=True)
            late = ["--save", str(LATE_SAVE)]
            runs = {"first": (first_run, []), "late": (late_game, late), "ramen": (ramen_house, late)}
            for name, (run, flags_of_run) in runs.items():
                if options.only and name != options.only:
                    continue
                game = Game(options.drive, folder, "--size", shape, "--language", language, *flags_of_run)
                try:
                    run(game)
                finally:
                    game.close()
            print(folder)


if __name__ == "__main__":
    main()
