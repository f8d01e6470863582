// The words of the help window. Paragraphs stay on one line so the text pane can wrap them to its width.
#include "resgen/texts/HelpTextCatalog.h"

namespace resgen {
namespace {

// Each text is a raw string literal, so quotes such as "Go!" need no escapes. The text starts
// right after the opening delimiter and ends with a single newline, because the closing delimiter
// sits on its own line. The numbered steps are one line each, like every other paragraph, so the
// window wraps them.
constexpr std::string_view kWelcome = R"(Welcome to Zeppik's Dovoda Riverede Davi!

This is a memory card game for young children, and for the grown-ups who play along.

How to play, in short:

1. On the title screen, pick a card set: numbers, alphabet, animals or things.
2. Pick easy or hard.
3. Press the green "Go!" button to begin.
4. Turn over two cards. Each card shows its picture and says its name out loud.
5. If the two cards match, they leave the board and you score. If not, they turn face down again, so try to remember where they were!

Find all the pairs and the hen will come out to celebrate.

Choose a topic on the left to read more.
)";

// Headings such as "Playing" are ordinary one-line paragraphs set off by blank lines. Each list
// item is a single line starting with "- ", so the window wraps items like any other paragraph.
// The counts given follow from two cards per pair: 8 cards make 4 pairs and 16 make 8.
constexpr std::string_view kGeneralInformation = R"(General Information

Zeppik's Dovoda Riverede Davi is a game of pairs. All the cards lie face down; the player turns them over two at a time and tries to find the cards that belong together.

Choosing a game

On the title screen there are seven picture buttons. Four of them choose the card set:
- Numbers
- Alphabet
- Animals
- Things

Two of them choose how hard the game is:
- Easy: 8 cards, which make 4 pairs.
- Hard: 16 cards, which make 8 pairs, and a clock runs while you play.

Each of these six buttons says its choice out loud, so children who cannot read yet can still choose on their own. The seventh is the green "Go!" button: when everything is ready, press it to begin.

Playing

Click a card to turn it over. It shows its picture and the computer says its name. Then click a second card. After a short pause:
- If the two cards are the same, they leave the board and your score goes up.
- If they are different, both turn face down again.

The board also counts your guesses, so you can see how many turns a game took.

When every pair has been found, the hen comes out for a little celebration and a "Play Again!" sign rises up. Click it to go back to the title screen and choose the next game.

Starting over

To stop a game and go back to the title screen at any time, choose "Begin Again" from the File menu.

Music and sounds

Open Preferences from the Help menu. There are two switches:
- Background Music: the tunes on the title screen and during games.
- Sounds: the little chime when a card turns and the hen at the end.

Changes work at once, and the game remembers them the next time it starts. The spoken card names are not affected by these switches.
)";

// std::string_view::size counts bytes, so the multiplication sign in the display size makes this
// view longer than its number of visible characters. Code that measures or cuts these texts by
// size works on UTF-8 bytes, not characters.
constexpr std::string_view kSystemRequirements = R"(System Requirements

- Debian 12, or a similar Linux desktop of the same age or newer.
- A graphical desktop (X11 or Wayland) and a display of at least 1024 × 768.
- A mouse, touchpad or touch screen.
- Sound is optional. Without a sound card the game runs just the same, only silently.
- Spoken card names use the espeak-ng speech synthesiser, which is installed together with the game.
- About 30 MB of free disk space.

No internet connection is needed, neither to install nor to play.
)";

// The support text quotes this heading word for word as the place to find the version, so changing
// one wording calls for changing the other.
constexpr std::string_view kWhatsNew = R"(What's new in this version?

Version 1.2.1

- New: a Linux edition of the game, built for current desktops.
- The name of every card is now spoken when it turns over, using the espeak-ng voice on your computer.
- The Music and Sounds switches in Preferences are now kept between runs.
- New music for the title screen and for easy and hard games.
- The game now starts and plays normally on computers without a sound card.
- The "Play Again!" sign and the hen's celebration run more smoothly.
- Small fixes to the pictures and to the help texts.
)";

// Each question and its answer take one line apiece, with a blank line between pairs. The settings
// answers describe the same two-line file the start-up tests write, such as
// "backgroundmusic:on\nsound:off\n". The claim that with no file both switches start on matches
// the "no file" case there.
constexpr std::string_view kQuestions = R"(Frequently Asked Questions

There is no sound. What can I do?
First check that the computer's volume is up and not muted. Then open Preferences from the Help menu and make sure "Background Music" and "Sounds" are ticked. If the computer has no working sound card the game still runs, just without sound. The spoken card names need espeak-ng to be installed.

How do I turn the music off but keep the sounds?
Open Preferences from the Help menu and untick "Background Music". The chime and the hen stay on as long as "Sounds" is ticked. It works the other way round too.

Where are my settings kept?
The two switches are kept in a small two-line text file in your settings folder, ~/.config. The file is ~/.config/com.corvane.zkdovodariverededavi. Nothing else is stored.

How do I go back to the original settings?
Delete that file from ~/.config while the game is closed. At the next start music and sounds are both on again.

What age is the game for?
Children from about three to seven years. Easy games suit the youngest players; hard games, with 16 cards and a clock, are a good challenge for older children and for a parent playing along.

Is the game safe? Does it go online?
The game never uses the internet. It has no advertising and no in-game purchases, and it collects no data of any kind. The only link is the red web address under this help text: a click on it opens the game's web page in your browser.

What is the clock in hard games for?
It shows how long the current game has been running. It does not end the game and nobody loses when it runs long; older children like to try to beat their own time.

How does scoring work?
Each pair you find adds to your score. The board also counts how many times two cards were turned over, so you can see whether you found the pairs in fewer turns than last time.

How do I start a new game in the middle of one?
Choose "Begin Again" from the File menu. You are back on the title screen and can pick a new card set and difficulty.
)";

// The web address stands alone on its line, as it does again at the end of the other titles.
constexpr std::string_view kSupport = R"(Support

Zeppik's Dovoda Riverede Davi is made by Corvane.

For news, answers to common questions and updates, visit the game's web page:
https://corvane.example.com/rodari.htm

If something does not work as it should, please tell us on that page. It helps us a lot if you mention:
- the version of the game (see "What's new in this version?"),
- your Linux system and desktop, for example Debian 12 with GNOME,
- what you did, what you expected, and what happened instead.

Thank you for playing!
)";

// Unlike most catalogue names, this text's name has no "Mac" in it. The names in kHelpTexts are
// spelled exactly as the accessors are named, for example ReadMeFirst7 in the resource tests, so
// they must be kept as they are.
constexpr std::string_view kUseAndDistribution = R"(Use and Distribution

Zeppik's Dovoda Riverede Davi is free to use.

You may:
- use it at home, in schools, kindergartens, libraries and playgroups, on as many computers as you like;
- make copies and give them to others, as long as the game is copied whole and unchanged, with these help texts.

You may not:
- sell the game, or charge money for copies of it;
- change the game or its pictures, sounds, music or texts and pass on the changed version as ours.

No warranty

The game is offered as it is, without any warranty. We have taken care to make it work well, but we cannot promise that it will run without faults on every computer, and we are not liable for any loss or damage that comes from using it.

The pictures, sounds, music and texts of the game belong to Corvane.
)";

// Each title is a one-line name followed by a one-line description, separated from the next title
// by a blank line.
constexpr std::string_view kOtherTitles = R"(Other Titles

More games from Corvane for young children:

Puddle Counting
Count the frogs, ducks and raindrops in the puddle and hear each number spoken aloud.

Button Parade
Sort colourful buttons by colour, size and shape before the parade marches by.

Shadow Garden
Match each garden animal to its shadow, from the snail to the sleepy hedgehog.

Find out more on our web page:
https://corvane.example.com/rodari.htm
)";

// Lists the texts in the order HelpTexts returns them. Every body is a constexpr view of a string
// literal with static storage, so the array is built at compile time and its views stay valid for
// the whole program. The name in each entry is how the catalogue finds the text; for example,
// kQuestions is what ReadMeFirstMac4 refers to.
constexpr HelpText kHelpTexts[] = {
    {"ReadMeFirst0", kWelcome},
    {"ReadMeFirstMac1", kGeneralInformation},
    {"ReadMeFirstMac2", kSystemRequirements},
    {"ReadMeFirstMac3", kWhatsNew},
    {"ReadMeFirstMac4", kQuestions},
    {"ReadMeFirstMac6", kSupport},
    {"ReadMeFirst7", kUseAndDistribution},
    {"ReadMeFirstMac8", kOtherTitles},
};

}  // namespace

// The span is built from the array itself, so it always holds eight entries and allocates nothing;
// its views outlive any caller.
std::span<const HelpText> HelpTexts() { return kHelpTexts; }

}  // namespace resgen
