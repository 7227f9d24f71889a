/*
 * Builds one table of record classes and hands out a read-only reference to it.
 * BuildRuntimeRecords fills a local registry with one Add call per class, and RuntimeRecords keeps
 * the result in a function-local static. The first call pays for the building, and later calls
 * return the same object. Nested types get an Add call of their own beside that of the class that
 * encloses them.
 */
#include "runtime/RuntimeRecords.h"

#include "runtime/Chapter.h"
#include "runtime/Command.h"
#include "runtime/DramaData.h"
#include "runtime/commands/AudioCommands.h"
#include "runtime/commands/ExperimentalCommands.h"
#include "runtime/commands/FlowCommands.h"
#include "runtime/commands/QteCommands.h"
#include "runtime/commands/Scene2DCommands.h"
#include "runtime/commands/SceneTransitionCommands.h"
#include "runtime/commands/UiCommands.h"

namespace Quillane::Player {
namespace {

TypeRegistry BuildRuntimeRecords() {
    TypeRegistry registry;
    registry.Add<Command>();
    registry.Add<MetaCommand>();
    registry.Add<BlockingCommand>();
    registry.Add<Chapter>();
    registry.Add<Chapter::CommandState>();

    using namespace Drama;
    // DramaData::Chapter and the Chapter added above are different types that share a last name,
    // so the qualifier has to stay.
    registry.Add<DramaData>();
    registry.Add<DramaData::Episode>();
    registry.Add<DramaData::Chapter>();

    using namespace Commands;
    // Both using-directives last to the end of the function, so an unqualified name declared in
    // both Drama and Commands would be ambiguous from here on.
    registry.Add<Jump>();
    registry.Add<Expression>();
    registry.Add<Condition>();
    registry.Add<Content>();

    registry.Add<UI::Text>();
    registry.Add<UI::HideText>();
    registry.Add<UI::WaitInput>();
    registry.Add<UI::Choice>();
    registry.Add<UI::PremiumChoice>();
    registry.Add<UI::Popup>();
    registry.Add<UI::PopupYesNo>();
    registry.Add<UI::ChapterEnd>();

    registry.Add<Audio::PlayCommand>();
    registry.Add<Audio::PlayAmbient>();
    registry.Add<Audio::PlayBGM>();
    registry.Add<Audio::PlaySFX>();
    registry.Add<Audio::PlayVoice>();
    registry.Add<Audio::StopAllSFX>();
    registry.Add<Audio::StopAllVoices>();
    registry.Add<Audio::StopAmbient>();
    registry.Add<Audio::StopBGM>();

    registry.Add<QTE::Count>();
    registry.Add<QTE::Rythm>();
    registry.Add<QTE::Rythm::Color>();

    registry.Add<Experimental::TextBoxLeftMargin>();

    registry.Add<Scene2D::AddObject>();
    registry.Add<Scene2D::RemoveObject>();
    registry.Add<Scene2D::MoveObject>();
    registry.Add<Scene2D::MoveObjectXY>();
    registry.Add<Scene2D::MoveObjectID>();
    registry.Add<Scene2D::FollowObject>();
    registry.Add<Scene2D::AnimateObject>();
    registry.Add<Scene2D::SetObjectVars>();
    registry.Add<Scene2D::SetObjectColor>();
    registry.Add<Scene2D::FlipObject>();
    registry.Add<Scene2D::PushObjectFront>();
    registry.Add<Scene2D::ObjectTransition>();
    registry.Add<Scene2D::SetObjectClickable>();
    registry.Add<Scene2D::MoveCamera>();
    registry.Add<Scene2D::MoveCameraXY>();
    registry.Add<Scene2D::MoveCameraID>();
    registry.Add<Scene2D::MoveCameraIDS>();
    registry.Add<Scene2D::CameraFollow>();
    registry.Add<Scene2D::ShakeCamera>();
    registry.Add<Scene2D::CameraColor>();
    registry.Add<Scene2D::Particles>();
    registry.Add<Scene2D::Video>();

    registry.Add<SceneTransition::TransitionCommand>();
    registry.Add<SceneTransition::Fade>();
    registry.Add<SceneTransition::Blend>();
    registry.Add<SceneTransition::Mask>();
    registry.Add<SceneTransition::PageCurl>();
    registry.Add<SceneTransition::WaterDrop>();
    registry.Add<SceneTransition::Zoom>();
    registry.Add<SceneTransition::Shader>();
    return registry;
}

}  // namespace

const TypeRegistry& RuntimeRecords() {
    // Initialisation of a local static is thread-safe: callers arriving together wait for one
    // build, and none sees a half-filled table. If the build throws, the next call tries again.
    static const TypeRegistry registry = BuildRuntimeRecords();
    return registry;
}

}  // namespace Quillane::Player
