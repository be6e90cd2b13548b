#!/usr/bin/env python3
"""Takes a picture of each screen and popup, at three shapes of screen and in both languages, for a person to look at.

    tools/look.py OUT [--shapes 1280x720 1024x768 1512x720] [--languages en es]

writes OUT/<shape>-<language>/<screen>.png from these runs: the start-up and the first run of a new game, reading on
through the dialogue; a late save's restaurant, side rooms, decoration mode, kitchen and each popup; the same save
with the ramen house bought and mended; a save one point short of the fifth star, with its newcomers, the stores of
decoration mode, the celebrations and the pantry's and recipes' level-ups; a save short of coins, with a locked side
room, the exchange, the offerwall and the rating prompt; two devices of one games account, with the account's views and the
cloud conflict; the tester's cheats popup; and the pass. Build first (tools/build.sh default). A tap that finds
nothing is reported and the run goes on.
"""

import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
LATE_SAVE = ROOT / "tests/fixtures/soak/late.json"
MIDDLE_SAVE = ROOT / "tests/fixtures/soak/middle.json"
# One point short of restaurant 1's fifth star, with coins for a piece of furniture.
FIFTH_STAR_SAVE = ROOT / "tests/fixtures/look/fifth.json"
# A few coins and some bills, the right side room locked and the pantry's first level within reach of the bills.
SHORT_SAVE = ROOT / "tests/fixtures/look/short.json"
# The saved variables of owning the ramen house and of its mended bar.
OWNS_RAMEN_HOUSE = "13264faf-b17f-485b-9ae7-60e7c38fff53"
RAMEN_BAR_REPAIRED = "14053c60-e9b3-4d34-ad1f-c25509c6ebc8"

# The main menu's entries, and the names of their pictures.
MENU = [("Staff", "staff"), ("Guests", "guests"), ("Pantry", "pantry"), ("Recipes", "recipes"), ("Shop", "shop"),
        ("Settings", "settings"), ("Map", "map"), ("Photo", "photo")]
# The settings' links, each a view of its own.
SETTINGS_LINKS = [("Links/Support", "settings-support"), ("Links/Age", "settings-age"),
                  ("Links/Account", "settings-account"), ("Links/PrivacyCenter", "settings-privacy-center"),
                  ("Links/PrivacyOptions", "settings-privacy-options")]
# Buttons of the restaurant's screen that open something.
HUD_BUTTONS = [("ShopButton", "shop-button"), ("Coins", "coins"), ("Checklist/Button", "tasks"),
               ("DoublePayment/Button", "double-payment"), ("SpeedCooking/Button", "speed-cooking")]


class Game:
    """One run of the driver, a command at a time."""

    def __init__(self, drive, folder, *flags, settings=None):
        self.folder = folder
        self.data = tempfile.TemporaryDirectory()
        if settings:
            (pathlib.Path(self.data.name) / "settings.json").write_text(json.dumps(settings))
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

    def tap_answer(self):
        """Taps what a celebration or a message waits for, if one shows, and says whether it did."""
        answers = [s for s in self.look() if s.get("tappable") and s["path"].endswith(("/Ok", "/Continue", "/Claim"))]
        if answers:
            self(f"tap {answers[0]['path']}")
            self("wait 1.5")
        return bool(answers)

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
    follow_hands(game, "first", 200)
    # The next day: the game comes back after a night away, and the lessons go on.
    game("quit")
    game("clock 64800")
    game("launch")
    game("wait 8")
    follow_hands(game, "second-day", 80)


def follow_hands(game, prefix, steps):
    """Reads on through the dialogue and taps where the hands point, with a picture at each new line or hand."""
    last, tries = None, 0
    for step in range(steps):
        seen = game.look()
        hands = [s for s in seen if s["path"].endswith("/Hand")]
        # A new picture only for a new line of dialogue or a hand somewhere else.
        now = (sorted(s.get("text", "") for s in seen if s.get("text")), [h["path"] for h in hands])
        tries = tries + 1 if now == last else 0
        if not tries:
            game.shot(f"{prefix}-{step:03d}")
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


def map_coming_soon(game):
    game("tap Menu_Map/Panel/Body/Soon")
    game("wait 1.5")
    game.shot("map-coming-soon")
    game("key escape")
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
        menu(game, entry, name, {"Settings": settings_links, "Guests": guest_tabs, "Map": map_coming_soon}.get(entry))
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


def decoration_stores(game, name):
    """Turns decoration mode on and pictures the store of each kind of piece, and a category's pieces."""
    game("tap Decoration/Button")
    game("wait 2")
    for piece in ("Door", "LeftLantern", "Picture", "Aquarium", "LeftWindow", "MainBar"):
        game(f"tap {piece}(Clone)/Pointer")
        game("wait 1.5")
        game.shot(f"{name}-{piece.lower()}")
        game("tap Panel/Close")
        game("wait 1")
    game("tap Categories/Tables")
    game("wait 1")
    game.shot(f"{name}-tables")
    game("tap Categories/All")
    game("wait 1")


def fifth_star(game):
    """Newcomers at the load, the stores of decoration mode, a purchase that earns the fifth star, and level-ups in
    the pantry and the recipes."""
    game("launch")
    game("wait 8")
    for index in range(6):
        game.shot(f"newcomer-{index}")
        if not game.tap_answer():
            break
    decoration_stores(game, "store")
    game("tap Door(Clone)/Pointer")
    game("wait 1.5")
    for tap in ("Cell-1", "Cell-1"):
        game(f"tap {tap}")
        game("wait 0.5")
    # The star plays in over a few seconds before it waits for a tap; what it opened may follow.
    quiet = 0
    for index in range(16):
        game("wait 1")
        game.shot(f"star-{index:02d}")
        quiet = 0 if game.tap_answer() else quiet + 1
        if quiet > 4 and index > 8:
            break
    game("tap Panel/Close")
    game("wait 1")
    game("tap Decoration/Button")
    game("wait 2")
    for entry, name in (("Pantry", "pantry"), ("Recipes", "recipes")):
        game("tap MainButton")
        game("wait 1")
        game(f"tap Menu/{entry}")
        game("wait 1.5")
        upgrades = [s for s in game.look("/Buy") if s.get("tappable") and s["path"].endswith("/Buy")]
        if upgrades:
            game(f"tap {upgrades[0]['path']}")
            game("wait 1")
            game.shot(f"{name}-level-up")
            game("wait 2")
            game.shot(f"{name}-level-up-after")
        game("key escape")
        game("wait 1")


def short_of_coins(game):
    """A locked side room, the exchange of bills, a piece the coins do not cover, the offerwall and the rating
    prompt."""
    game("launch")
    game("wait 8")
    game("tap RightArrow")
    game("wait 2")
    game.shot("side-room-locked")
    game("key escape")
    game("wait 2")
    game("tap Decoration/Button")
    game("wait 2")
    game("tap BrokenTable11(Clone)/BrokenCanvas/RepairDisplay")
    game("wait 1.5")
    game.shot("exchange")
    game("key escape")
    game("wait 2")
    game("tap Door(Clone)/Pointer")
    game("wait 1.5")
    game("tap Cell-2")
    game("tap Cell-2")
    game("wait 1.5")
    game.shot("store-short")
    game("key escape")
    game("wait 1")
    game("key escape")
    game("wait 1")
    # The offerwall from the shop: its introduction, the stand-in's wall, and the bills it pays.
    game("tap ShopButton")
    game("wait 1.5")
    game("tap Offerwall/Open")
    game("wait 1.5")
    game.shot("offerwall-start")
    game("tap OfferwallStartPopup(Clone)/Panel/Body/Go")
    game("wait 3")
    game.shot("offerwall")
    game("tap Offer/Take")
    game("wait 2")
    game.shot("offerwall-done")
    game("tap Offerwall/Wall/Panel/Close")
    game("wait 3")
    game.shot("offerwall-reward")
    game("tap Reward_Popup(Clone)/Panel/Body/Collect")
    game("wait 2")
    # The rating prompt comes at a start some hours after the first.
    game("quit")
    game("clock 10000")
    game("launch")
    game("wait 8")
    game.shot("rate-us")


def games_account(game, name):
    """Signs in to the games account from the settings' account page."""
    game("tap MainButton")
    game("wait 1")
    game("tap Menu/Settings")
    game("wait 1.5")
    game("tap Links/Account")
    game("wait 1.5")
    game.shot(f"{name}-sign-up")
    game("tap SignUp/HaveOne")
    game("wait 1")
    game.shot(f"{name}-sign-in")
    game("tap SignIn/Social/Moxley")
    game("wait 1.5")
    game("tap GamesSignIn/Panel/Name")
    game("type sam")
    game.shot(f"{name}-games-account")
    game("tap Buttons/Accept")
    game("wait 3")
    game.shot(f"{name}-signed-in")


def cloud(drive, folder, flags):
    """Two devices of one games account: the first saves to the cloud, the second finds a different day there."""
    with tempfile.TemporaryDirectory() as shared:
        settings = {"savedGamesFolder": shared}
        # The first saves its day; the second, on another day, is asked which to keep.
        for save, views, answer, wait, picture in (
            (LATE_SAVE, "account", "CloudData/Buttons/Upload", 2, "account-cloud-saved"),
            (MIDDLE_SAVE, "conflict", "Cloud/Keep", 3, "conflict-kept-cloud"),
        ):
            device = Game(drive, folder, *flags, "--save", str(save), settings=settings)
            try:
                device("launch")
                device("wait 8")
                games_account(device, views)
                device(f"tap {answer}")
                device(f"wait {wait}")
                device.shot(picture)
            finally:
                device.close()


def cheats(drive, folder, flags):
    """The tester's popup, from the menu's entry on a device given to testers, and each of its sections."""
    game = Game(drive, folder, *flags, "--save", str(MIDDLE_SAVE))
    try:
        game("launch")
        game("wait 5")
        game("quit")
        data = pathlib.Path(game.data.name)
        preferences = json.loads((data / "preferences.json").read_text())
        preferences["QA_MENU"] = (data / "device-id").read_text().strip().replace("-", "")
        (data / "preferences.json").write_text(json.dumps(preferences))
        game("launch")
        game("wait 6")
        game("tap MainButton")
        game("wait 1")
        game("tap MenuButton(Clone)/Entry")
        game("wait 2")
        game.shot("cheats")
        for index, section in enumerate(("Time", "Methods", "Variables", "Example", "Snapshots", "Replay")):
            game("tap Panel/Body/Picker")
            game("wait 1")
            if not index:
                game.shot("cheats-sections")
            items = [s for s in game.look("Picker") if s.get("tappable") and s.get("text") == section]
            if items:
                game(f"tap {items[0]['path']}")
            game("wait 1.5")
            game.shot(f"cheats-{section.lower()}")
    finally:
        game.close()


def the_pass(game):
    """The pass, which stands in a scene of its own."""
    game("launch")
    game("wait 4")
    game.shot("pass-scene")
    game("tap Screen/Earn")
    game("wait 1")
    game("tap Screen/Open")
    game("wait 2")
    game.shot("pass")
    game("drag 640 300 640 600")
    game("wait 1")
    game.shot("pass-scrolled")


def main():
    flags = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    flags.add_argument("out", type=pathlib.Path)
    flags.add_argument("--shapes", nargs="+", default=["1280x720", "1024x768", "1512x720"])
    flags.add_argument("--languages", nargs="+", default=["en", "es"])
    flags.add_argument("--drive", default=str(ROOT / "build/kelpnook-drive"))
    flags.add_argument("--only", choices=["first", "late", "ramen", "fifth", "short", "cloud", "cheats", "pass"],
                       help="Take only one of the runs")
    options = flags.parse_args()
    for shape in options.shapes:
        for language in options.languages:
            folder = (options.out / f"{shape}-{language}").resolve()
            folder.mkdir(parents=True, exist_ok=True)
            late = ["--save", str(LATE_SAVE)]
            runs = {"first": (first_run, []), "late": (late_game, late), "ramen": (ramen_house, late),
                    "fifth": (fifth_star, ["--save", str(FIFTH_STAR_SAVE)]),
                    "short": (short_of_coins, ["--save", str(SHORT_SAVE)]), "pass": (the_pass, ["--scene", "Pass"])}
            screen = ["--size", shape, "--language", language]
            for name in [*runs, "cloud", "cheats"]:
                if options.only and name != options.only:
                    continue
                if name in ("cloud", "cheats"):
                    {"cloud": cloud, "cheats": cheats}[name](options.drive, folder, screen)
                    continue
                run, flags_of_run = runs[name]
                game = Game(options.drive, folder, *screen, *flags_of_run)
                try:
                    run(game)
                finally:
                    game.close()
            print(folder)


if __name__ == "__main__":
    main()
