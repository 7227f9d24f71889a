/*
 * Ties the UI commands to the record system: each StaticType builds a TypeInfo that links a type
 * name and member names to the C++ class. The second template argument repeats the base class, so
 * the declared chain follows the real inheritance. Each description is a function-local static,
 * built on the first call, once even if threads race for it, and the same object is returned from
 * then on.
 */
#include "runtime/commands/UiCommands.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::Commands::UI {

const TypeInfo& Text::StaticType() {
    // The quoted names are independent of the C++ identifiers: renaming a member leaves its string
    // as it was, and editing a string changes the declared name.
    static const TypeInfo type = RecordDeclaration<Text, Command>("Quillane.Player.Commands.UI.Text")
                                     .Field<&Text::speaker>("speaker")
                                     .Field<&Text::text>("text")
                                     .Field<&Text::disableTyping>("disableTyping")
                                     .Build();
    return type;
}

const TypeInfo& HideText::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<HideText, Command>("Quillane.Player.Commands.UI.HideText").Build();
    return type;
}

const TypeInfo& WaitInput::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<WaitInput, BlockingCommand>("Quillane.Player.Commands.UI.WaitInput")
            .Field<&WaitInput::nextID>("nextID")
            .Build();
    return type;
}

const TypeInfo& Choice::StaticType() {
    // The label and purchaseID are private in Choice, so they are declared through getter and
    // setter pairs, while the two public strings are bound directly as fields.
    static const TypeInfo type =
        RecordDeclaration<Choice, BlockingCommand>("Quillane.Player.Commands.UI.Choice")
            .Field<&Choice::condition>("condition")
            .Field<&Choice::nextID>("nextID")
            .Property<&Choice::text, &Choice::SetText>("text")
            .Property<&Choice::purchaseID, &Choice::SetPurchaseID>("purchaseID")
            .Build();
    return type;
}

const TypeInfo& PremiumChoice::StaticType() {
    // The base is Choice, not BlockingCommand, and no entry is added: only the type tells a paid
    // option apart.
    static const TypeInfo type =
        RecordDeclaration<PremiumChoice, Choice>("Quillane.Player.Commands.UI.PremiumChoice").Build();
    return type;
}

const TypeInfo& Popup::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Popup, BlockingCommand>("Quillane.Player.Commands.UI.Popup")
            .Field<&Popup::title>("title")
            .Field<&Popup::text>("text")
            .Build();
    return type;
}

const TypeInfo& PopupYesNo::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<PopupYesNo, BlockingCommand>("Quillane.Player.Commands.UI.PopupYesNo")
            .Field<&PopupYesNo::title>("title")
            .Field<&PopupYesNo::text>("text")
            .Field<&PopupYesNo::nextYesID>("nextYesID")
            .Field<&PopupYesNo::nextNoID>("nextNoID")
            .Build();
    return type;
}

const TypeInfo& ChapterEnd::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<ChapterEnd, BlockingCommand>("Quillane.Player.Commands.UI.ChapterEnd").Build();
    return type;
}

}  // namespace Quillane::Player::Commands::UI
