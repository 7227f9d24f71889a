/*
 * Builds the built-in English texts as pairs of key and text, a new table on each call, which
 * Install passes to LocalizedString as the language table.
 */
#include "ui/DefaultTexts.h"

namespace Quillane::Player::UI {

LocalizedString::Table DefaultTexts::Table() {
    // The left string is the key a text is looked up by and the right one is what the reader sees,
    // so wording can change while a key has to keep matching its users.
    return {
        {"NETWORK_DEFAULT_ERROR", "Something went wrong. Please try again later."},
        {"CHOOSE_LANGUAGE", "Choose your language."},
        {"MAINTENANCE_MESSAGE", "Sorry, We are under maintenance."},
        {"FORCE_UPDATE_MESSAGE",
         "Seems like you are using an older app version. Update now for an improved new version!"},
        {"BUTTON_OK", "OK"},
        {"BUTTON_CANCEL", "Cancel"},
        // The fixed labels of our templates.
        {"NOT_ENOUGH_RUBY_TO_CHOICE", "You do not have enough rubies for this choice."},
        {"NOT_ENOUGH_TICKET", "You do not have enough tickets."},
        {"REVIEW_TITLE", "Enjoying the story?"},
        {"REVIEW_MESSAGE", "Tap a star to rate it."},
        {"CHAPTER_END_MESSAGE", "Chapter complete!"},
        {"GAME_END_MESSAGE", "The end."},
        {"RESTART_CHAPTER", "Restart chapter"},
        {"RESTART_EPISODE", "Restart episode"},
        {"CONTINUE", "Continue"},
        {"DRAMA_LIST", "Stories"},
        {"NOW_LOADING", "Loading..."},
    };
}

}  // namespace Quillane::Player::UI
