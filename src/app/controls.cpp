/*
 * Turns the player's key and pad-button bindings to and from the text of the controls file, and
 * keeps a key or button from sitting under two actions. parseLine reads one action's "key"/"pad"
 * word pairs. parseControls merges the lines with defaultControls: the first line for an action
 * wins, earlier lines keep what they hold, and any action or half the file leaves out gets its
 * defaults, less what the file gave to others. bindKey and bindPad carry out choices from the
 * Controls page through bindOne, which takes the value away from its old owner. formatControls
 * writes the words parseLine reads, and loadControls and saveControls wrap the two around the
 * file.
 */
#include "app/controls.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/platform.h"

namespace {

using K = sf::Keyboard;

// Passed to readFileLimited as the size limit; when that read reports failure, loadControls falls
// back to the defaults.
constexpr size_t kMaxControlsFile = 4096;
constexpr const char* kFileName = "controls.txt";

struct ActionNames {
    const char* word;
    const char* title;
};

// Indexed by the integer value of Action, so the order must match the enum. The word is what the
// file holds, and actionOfWord compares it with lowercased input, so it must itself be lowercase.
constexpr std::array<ActionNames, kActionCount> kActionNames = {{
    {"left", "Left"},
    {"right", "Right"},
    {"jump", "Jump"},
    {"flap", "Flap"},
    {"pause", "Pause"},
    {"screenshot", "Screenshot"},
    {"flydown", "Fly down"},
}};

// The names of the keys that are not letters, digits, numpad digits or F keys.
struct NamedKey {
    K::Key key;
    const char* name;
};

// controlKeyName searches this table in order. A key that is neither here nor in the letter,
// digit, numpad or F ranges gets an empty name, so keyCanBeBound refuses it and controlKeyFromName
// can never return it. Names must differ even when lowercased, because lookups compare them
// lowercased.
constexpr NamedKey kNamedKeys[] = {
    {K::Escape, "Escape"},     {K::LControl, "LControl"},   {K::LShift, "LShift"},
    {K::LAlt, "LAlt"},         {K::LSystem, "LSystem"},     {K::RControl, "RControl"},
    {K::RShift, "RShift"},     {K::RAlt, "RAlt"},           {K::RSystem, "RSystem"},
    {K::Menu, "Menu"},         {K::LBracket, "LBracket"},   {K::RBracket, "RBracket"},
    {K::Semicolon, "Semicolon"}, {K::Comma, "Comma"},       {K::Period, "Period"},
    {K::Quote, "Quote"},       {K::Slash, "Slash"},         {K::Backslash, "Backslash"},
    {K::Tilde, "Tilde"},       {K::Equal, "Equal"},         {K::Hyphen, "Hyphen"},
    {K::Space, "Space"},       {K::Enter, "Enter"},         {K::Backspace, "Backspace"},
    {K::Tab, "Tab"},           {K::PageUp, "PageUp"},       {K::PageDown, "PageDown"},
    {K::End, "End"},           {K::Home, "Home"},           {K::Insert, "Insert"},
    {K::Delete, "Delete"},     {K::Add, "Add"},             {K::Subtract, "Subtract"},
    {K::Multiply, "Multiply"}, {K::Divide, "Divide"},       {K::Left, "Left"},
    {K::Right, "Right"},       {K::Up, "Up"},               {K::Down, "Down"},
    {K::Pause, "Pause"},
};

// Indexed by pad button number 0..7. The file stores the numbers, and these names are only shown
// to the player.
constexpr const char* kPadNames[kBindablePadButtons] = {"A", "B", "X", "Y", "LB", "RB", "Back", "Start"};

std::string lower(std::string s) {
    // Goes through unsigned char because passing a negative char to tolower is undefined.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

template <typename T>
bool holds(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <typename T>
void drop(std::vector<T>& list, T value) {
    // Erase-remove drops every copy of the value, not just the first.
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// The match ignores case, so "JUMP" and "Jump" both give Action::Jump.
std::optional<Action> actionOfWord(const std::string& word) {
    for (int a = 0; a < kActionCount; ++a)
        if (lower(word) == kActionNames[size_t(a)].word) return Action(a);
    return std::nullopt;
}

// One line of the file, read on its own. Null when the line is damaged.
// keysGiven / padsGiven: the line says something about them (a known key,
// "none"); otherwise they keep their defaults.
struct ParsedLine {
    Binding binding;
    bool keysGiven = false;
    bool padsGiven = false;
};

// Reads the word pairs that follow the action word. For "key W key Space pad 0" it gives keys {W,
// Space}, pads {0}, and both flags set. An unknown key name only skips that pair, but an unknown
// kind or a bad pad value rejects the whole line.
std::optional<ParsedLine> parseLine(std::istringstream& words) {
    ParsedLine line;
    std::string kind, value;
    while (words >> kind) {
        // An odd count of words leaves a kind with no value after it.
        if (!(words >> value)) return std::nullopt;  // "key" or "pad" with nothing after it
        kind = lower(kind);
        if (kind == "key") {
            // "key none" counts as keys given with an empty list, so the action ends up with no
            // key instead of its defaults.
            if (lower(value) == "none") {
                line.keysGiven = true;
                continue;
            }
            auto key = controlKeyFromName(value);
            // Escape is also refused here. When every key name on a line is refused, keysGiven
            // stays false and the action keeps its default keys.
            if (!key || !keyCanBeBound(*key)) continue;  // a name this game does not know
            line.keysGiven = true;
            if (!holds(line.binding.keys, *key)) line.binding.keys.push_back(*key);
        } else if (kind == "pad") {
            // Set before the value is checked, but a bad value rejects the whole line anyway.
            line.padsGiven = true;
            if (lower(value) == "none") continue;
            // Only a single digit below kBindablePadButtons is accepted: "8" and "10" both reject
            // the line.
            if (value.size() != 1 || value[0] < '0' || value[0] >= '0' + kBindablePadButtons)
                return std::nullopt;
            int button = value[0] - '0';
            if (!holds(line.binding.pads, button)) line.binding.pads.push_back(button);
        } else {
            return std::nullopt;
        }
    }
    // The limit is checked after duplicates are removed, so "key A key A key B" passes with two
    // keys, while three distinct keys reject the line.
    if (line.binding.keys.size() > kMaxBindings || line.binding.pads.size() > kMaxBindings)
        return std::nullopt;
    return line;
}

// The list less what the actions marked in `read` hold.
template <typename T>
std::vector<T> lessTaken(std::vector<T> list, const Controls& controls,
                         const std::array<bool, kActionCount>& read,
                         std::vector<T> Binding::*field) {
    // The member pointer picks keys or pads, so one function serves both. Only actions marked in
    // `read` count. For example, if Jump has been read with {A}, the list {A, D} becomes {D}.
    for (int a = 0; a < kActionCount; ++a)
        if (read[size_t(a)])
            for (T taken : controls.bindings[size_t(a)].*field) drop(list, taken);
    return list;
}

}  // namespace

// No key or button is shared between actions here. The fill-in step of parseControls filters
// defaults only against actions read from the file, so a default shared by two actions would end
// up on both.
Controls defaultControls() {
    Controls c;
    c.of(Action::Left) = {{K::A}, {}};
    c.of(Action::Right) = {{K::D}, {}};
    c.of(Action::Jump) = {{K::W, K::Space}, {0}};  // A
    c.of(Action::Flap) = {{K::F}, {4, 5}};         // either shoulder
    c.of(Action::Pause) = {{K::P}, {7}};           // Start
    c.of(Action::Screenshot) = {{K::F12}, {}};
    c.of(Action::FlyDown) = {{K::S}, {}};
    return c;
}

bool isActionKey(const Controls& controls, Action action, K::Key key) {
    // Unknown never counts as bound, whatever the list holds.
    return key != K::Unknown && holds(controls.of(action).keys, key);
}

bool isActionPad(const Controls& controls, Action action, int button) {
    return holds(controls.of(action).pads, button);
}

const char* actionWord(Action action) { return kActionNames[size_t(action)].word; }
const char* actionTitle(Action action) { return kActionNames[size_t(action)].title; }

// Relies on SFML numbering A..Z, Num0..Num9, Numpad0..Numpad9 and F1..F15 as runs of consecutive
// values. F12 gives 12 from key - F1 + 1, so the name is "F12"; Num5 gives "Num5".
std::string controlKeyName(K::Key key) {
    if (key >= K::A && key <= K::Z) return std::string(1, char('A' + (key - K::A)));
    auto numbered = [](std::string name, int number) { return name.append(std::to_string(number)); };
    if (key >= K::Num0 && key <= K::Num9) return numbered("Num", key - K::Num0);
    if (key >= K::Numpad0 && key <= K::Numpad9) return numbered("Numpad", key - K::Numpad0);
    if (key >= K::F1 && key <= K::F15) return numbered("F", key - K::F1 + 1);
    for (const NamedKey& n : kNamedKeys)
        if (n.key == key) return n.name;
    return {};
}

// Tries every key code and compares its name with the input, both lowercased, so "space" and
// "SPACE" both give Space.
std::optional<K::Key> controlKeyFromName(const std::string& name) {
    std::string wanted = lower(name);
    // Without this check an empty name would match the first key whose name is empty.
    if (wanted.empty()) return std::nullopt;
    for (int k = 0; k < K::KeyCount; ++k)
        if (lower(controlKeyName(K::Key(k))) == wanted) return K::Key(k);
    return std::nullopt;
}

std::string padButtonName(int button) {
    if (button >= 0 && button < kBindablePadButtons) return kPadNames[button];
    return {};
}

std::string keysText(const Binding& binding) {
    std::string text;
    // For keys {W, Space} this builds "W or Space".
    for (K::Key k : binding.keys) text += (text.empty() ? "" : " or ") + controlKeyName(k);
    return text.empty() ? "none" : text;
}

std::string padsText(const Binding& binding) {
    std::string text;
    for (int b : binding.pads) text += (text.empty() ? "" : " or ") + padButtonName(b);
    return text.empty() ? "none" : text;
}

// The up and down hints come from the first key of Jump and of FlyDown, and "-" stands for an
// action with no key. The jump hint lists every Jump key, so the defaults give "W / Space".
KeyNames keyNamesOf(const Controls& controls) {
    auto first = [&](Action a) {
        const auto& keys = controls.of(a).keys;
        return keys.empty() ? std::string("-") : controlKeyName(keys[0]);
    };
    KeyNames names;
    names.left = first(Action::Left);
    names.right = first(Action::Right);
    names.up = first(Action::Jump);
    names.down = first(Action::FlyDown);
    std::string jump;
    for (K::Key k : controls.of(Action::Jump).keys) {
        if (!jump.empty()) jump += " / ";
        jump += controlKeyName(k);
    }
    names.jump = jump.empty() ? std::string("-") : std::move(jump);
    return names;
}

std::string controlsSummary(const Controls& controls) {
    auto keys = [&](Action a) { return keysText(controls.of(a)); };
    const Binding& pause = controls.of(Action::Pause);
    // Esc pauses whatever the bindings are (see handleKeyPressed), so the pause line always starts
    // with it. The defaults give "Esc or P", and with no pause key the line shows just "Esc". Pad
    // buttons are not listed in this text.
    std::string pauseKeys = pause.keys.empty() ? "Esc" : "Esc or " + keysText(pause);
    return "Controls:\n" +
           keys(Action::Left) + " / " + keys(Action::Right) + "  -  Move left / right\n" +
           keys(Action::Jump) + "  -  Jump\n" +
           keys(Action::FlyDown) + "  -  Fly down (debug mode)\n" +
           keys(Action::Flap) + "  -  Flap wings for a boost (Tr / Ktr only, short cooldown)\n"
           "Jump again under water  -  Swim upward (grab big bubbles to breathe!)\n" +
           pauseKeys + "  -  Pause (music volume is in the pause menu too)\n"
           "Jump again in mid-air  -  Mysterious Form / Divine Form\n"
           "B  -  Debug mode (turn it on above; No Save mode only)";
}

bool keyCanBeBound(K::Key key) {
    // A key with no name could not be written to the file and read back, so it is refused along
    // with Escape.
    return key != K::Escape && !controlKeyName(key).empty();
}

namespace {

// Gives the action this one key or button alone, taking it from any other
// action that held it.
template <typename T>
MoveReport bindOne(Controls& controls, Action action, std::vector<T> Binding::*field, T value) {
    // movedFrom names the last action the value was taken from. When no action shares keys or
    // buttons, that is at most one action.
    MoveReport report;
    for (int a = 0; a < kActionCount; ++a) {
        std::vector<T>& other = controls.bindings[size_t(a)].*field;
        if (Action(a) != action && holds(other, value)) {
            drop(other, value);
            report.movedFrom = Action(a);
        }
    }
    // Replaces the whole list of that kind with the one value: binding J to Jump turns {W, Space}
    // into {J}. The other kind of list is left as it was.
    controls.of(action).*field = {value};
    report.bound = true;
    return report;
}

}  // namespace

MoveReport bindKey(Controls& controls, Action action, K::Key key) {
    // Escape and unnamed keys give a report with bound false, and nothing changes.
    if (!keyCanBeBound(key)) return {};
    return bindOne(controls, action, &Binding::keys, key);
}

MoveReport bindPad(Controls& controls, Action action, int button) {
    if (button < 0 || button >= kBindablePadButtons) return {};
    return bindOne(controls, action, &Binding::pads, button);
}

// For the text "jump key A", Jump gets keys {A} and, with no pads given, its default pad 0. Left
// is not read, so it gets its default {A} less the keys Jump was read with, which leaves it with
// no key.
Controls parseControls(const std::string& text) {
    const Controls defaults = defaultControls();
    Controls c;
    std::array<bool, kActionCount> keysRead{}, padsRead{}, seen{};
    std::istringstream in(text);
    std::string lineText;
    while (std::getline(in, lineText)) {
        std::istringstream words(lineText);
        std::string word;
        // Blank lines are skipped.
        if (!(words >> word)) continue;
        auto action = actionOfWord(word);
        // Any later line for the same action is ignored. seen is set before the line is parsed, so
        // a damaged first line still shuts out later lines and the action falls back to its
        // defaults.
        if (!action || seen[size_t(*action)]) continue;  // not an action, or said before
        seen[size_t(*action)] = true;
        auto line = parseLine(words);
        if (!line) continue;  // damaged: the defaults, below
        // What an earlier line holds stays there.
        Binding& b = c.of(*action);
        // Only actions from earlier lines are marked at this point, because this action's own
        // flags are set just below.
        if (line->keysGiven) b.keys = lessTaken(line->binding.keys, c, keysRead, &Binding::keys);
        if (line->padsGiven) b.pads = lessTaken(line->binding.pads, c, padsRead, &Binding::pads);
        // When a line gives no keys, the action stays unread for keys and is filled from its
        // defaults in the loop below.
        keysRead[size_t(*action)] = line->keysGiven;
        padsRead[size_t(*action)] = line->padsGiven;
    }
    // The rest get their defaults, less what the file gave to other actions.
    for (int a = 0; a < kActionCount; ++a) {
        Binding& b = c.bindings[size_t(a)];
        const Binding& d = defaults.bindings[size_t(a)];
        // c starts with empty lists, and here the defaults are filtered against every action the
        // file gave keys or pads to.
        if (!keysRead[size_t(a)]) b.keys = lessTaken(d.keys, c, keysRead, &Binding::keys);
        if (!padsRead[size_t(a)]) b.pads = lessTaken(d.pads, c, padsRead, &Binding::pads);
    }
    return c;
}

// Writes every action in enum order and spells empty lists as "key none" or "pad none", so reading
// the file back gives an empty list rather than the defaults. Pads are written as numbers, for
// example "jump key W key Space pad 0".
std::string formatControls(const Controls& controls) {
    std::string out;
    for (int a = 0; a < kActionCount; ++a) {
        const Binding& b = controls.bindings[size_t(a)];
        out += actionWord(Action(a));
        if (b.keys.empty()) out += " key none";
        for (K::Key k : b.keys) out += " key " + controlKeyName(k);
        if (b.pads.empty()) out += " pad none";
        for (int p : b.pads) out += " pad " + std::to_string(p);
        out += '\n';
    }
    return out;
}

Controls loadControls() {
    std::string text;
    // Whenever readFileLimited reports failure, the defaults are used and no parsing is done.
    if (!readFileLimited(appDataDir() + kFileName, text, kMaxControlsFile)) return defaultControls();
    return parseControls(text);
}

void saveControls(const Controls& controls) {
    writeFileAtomic(appDataDir() + kFileName, formatControls(controls));
}
