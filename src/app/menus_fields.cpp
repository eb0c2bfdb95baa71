// Editing rules of the multiplayer screen's two text fields: the player name
// and the invite code. The multiplayer screen draws them and supplies their
// boxes; typing, Backspace, paste, Enter and Esc are handled here.
#include <SFML/Window/Clipboard.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <cctype>

#include "app/game_state.h"
#include "app/menus.h"
#include "app/saved_files.h"
#include "app/multiplayer.h"
#include "app/screen_hooks.h"
#include "net/invite.h"

namespace {

// Limits typing in the name field; a paste goes through sanitizePlayerName instead.
constexpr size_t kNameLimit = 14;

// Cleans the name and then saves it; focusTextField calls this whenever focus leaves the name
// field.
void commitName(GameState& gs) {
    gs.playerName = sanitizePlayerName(gs.playerName);
    savePlayerName(gs.playerName);
}


}  // namespace

std::string clipboardAscii() {
    std::string text;
    for (sf::Uint32 c : sf::Clipboard::getString())
        if (c < 128) text += char(c);
    return text;
}

bool multiplayerFieldFocused(const GameState& gs) {
    return gs.menus.focusedField != TextField::None;
}

void focusTextField(GameState& gs, TextField field) {
    // Only leaving the Name field commits it; refocusing Name, or moving between other fields,
    // saves nothing.
    if (gs.menus.focusedField == TextField::Name && field != TextField::Name) commitName(gs);
    gs.menus.focusedField = field;
}

void clickTextFields(GameState& gs, sf::Vector2f p, sf::FloatRect nameBox,
                     sf::FloatRect inviteBox) {
    // The name box wins if both boxes hold p; a click outside both clears the focus, which also
    // commits a focused name.
    TextField field = nameBox.contains(p)     ? TextField::Name
                      : inviteBox.contains(p) ? TextField::Invite
                                              : TextField::None;
    focusTextField(gs, field);
}

void pasteIntoNameField(GameState& gs, const std::string& clipboard) {
    gs.playerName = sanitizePlayerName(gs.playerName + clipboard);
}

void handleTextInput(GameState& gs, unsigned codepoint) {
    // Only printable ASCII, 32 to 126, is typed; control and other characters are ignored.
    if (codepoint < 32 || codepoint > 126) return;
    char c = char(codepoint);
    switch (gs.menus.focusedField) {
        case TextField::Name:
            if (gs.playerName.size() < kNameLimit) gs.playerName += c;
            break;
        case TextField::Invite:
            // Uppercased before the character check, so a typed 'a' is accepted as 'A' when 'A' is
            // an invite character.
            c = char(std::toupper(static_cast<unsigned char>(c)));
            if (gs.inviteField.size() < kInviteFieldLimit && isInviteCharacter(c)) gs.inviteField += c;
            break;
        case TextField::None:
            break;
    }
}

void handleFieldKey(GameState& gs, int key, bool ctrl) {
    TextField field = gs.menus.focusedField;
    if (field == TextField::None) return;
    // Backspace and paste act on the string of whichever field has focus.
    std::string& text = field == TextField::Name ? gs.playerName : gs.inviteField;
    if (key == sf::Keyboard::BackSpace) {
        if (!text.empty()) text.pop_back();
    } else if (key == sf::Keyboard::V && ctrl) {
        if (field == TextField::Invite)
            pasteInvite(gs);
        else
            pasteIntoNameField(gs, clipboardAscii());
    } else if (key == sf::Keyboard::Enter || key == sf::Keyboard::Escape) {
        focusTextField(gs, TextField::None);  // the name is cleaned and saved on the way out
        // field was read before the focus cleared, so Enter in the invite field still joins; Esc
        // only leaves.
        if (field == TextField::Invite && key == sf::Keyboard::Enter) joinInviteFromField(gs);
    }
}
