/*
 * Declares makers that each return one filled-in command, so that a test can write its chapter as
 * a list of calls.
 */
#pragma once

#include <memory>
#include <string>

#include "runtime/commands/UiCommands.h"

namespace Quillane::Testing {

// Commands of the text box, choices and windows for test chapters (see ChapterBuilder).
std::shared_ptr<Player::Commands::UI::Text> Say(std::string id, float time, std::string speaker,
                                                std::string text, bool disableTyping = false);
// A plain choice stops after nextID; condition and purchaseID are then empty strings.
std::shared_ptr<Player::Commands::UI::Choice> Choose(std::string id, float time, std::string text,
                                                     std::string nextID, std::string condition = {},
                                                     std::string purchaseID = {});
std::shared_ptr<Player::Commands::UI::Popup> Message(std::string id, float time, std::string title,
                                                     std::string text);
// The trailing parameters are all strings, so swapped arguments still compile: the yes target
// comes before the no target.
std::shared_ptr<Player::Commands::UI::PopupYesNo> Ask(std::string id, float time, std::string title,
                                                      std::string text, std::string nextYesID,
                                                      std::string nextNoID);

}  // namespace Quillane::Testing
