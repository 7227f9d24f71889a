/*
 * Sets up the story engine on a host by creating named objects and adding components to them. The
 * order runs from sound through the engine and its modules to the node kinds with the video setup,
 * and ends with the 2D scene and the transitions. The modules get an object each, while the node
 * kinds share one. Only Content and QTE are handed back to the caller.
 */
#include "tools/player/StoryModules.h"

#include "app/NativeVideoVolume.h"
#include "host/Host.h"
#include "host/audio/AudioSystem.h"
#include "media/NativeVideoPlayer.h"
#include "runtime/Audio.h"
#include "runtime/Content.h"
#include "runtime/Engine.h"
#include "runtime/Experimental.h"
#include "runtime/General.h"
#include "runtime/QTE.h"
#include "scene/AnchorNode.h"
#include "scene/AnimationNode.h"
#include "scene/BreathNode.h"
#include "scene/CameraAlphaNode.h"
#include "scene/ImageNode.h"
#include "scene/ImageScrollNode.h"
#include "scene/Scene2D.h"
#include "scene/SceneTransitions.h"
#include "scene/SequenceNode.h"
#include "scene/TextNode.h"
#include "scene/TransformNode.h"
#include "scene/VariantsNode.h"
#include "scene/VideoNode.h"
#include "scene/dragonbones/DragonbonesAnchorNode.h"
#include "scene/dragonbones/DragonbonesNode.h"
#include "scene/dragonbones/DragonbonesSkinNode.h"
#include "scene/dragonbones/DragonbonesTagsNode.h"
#include "scene/dragonbones/DragonbonesVariantsNode.h"
#include "scene/particles/ParticlesNode.h"
#include "scene/spine/SpineNode.h"

namespace Quillane::Tools {

// The pointers returned own nothing: they refer to components on the host's objects and must not
// be used once those are gone. Nothing here looks for modules already installed, so a second call
// on the same host would ask for every object again.
StoryModules StoryModules::Install(Host::Host& host, Host::Context& context) {
    StoryModules modules;
    // The result is dropped: the call is here for its effect on the host, before the first
    // component is added.
    Host::AudioSystem::Of(host);
    host.CreateObject("Engine").AddComponent<Player::Engine>();
    // AddComponent gives back the component itself, and its address is kept for the caller; the
    // modules whose result is not stored are reached by other means.
    modules.content = &host.CreateObject("Content").AddComponent<Player::Content>();
    modules.qte = &host.CreateObject("QTE").AddComponent<Player::QTE>();
    host.CreateObject("General").AddComponent<Player::General>();
    host.CreateObject("Experimental").AddComponent<Player::Experimental>();
    host.CreateObject("Audio").AddComponent<Player::Audio>();
    // A further node kind belongs in this list, ahead of the Scene2D object, as all the present
    // ones are.
    Host::GameObject& kinds = host.CreateObject("NodeKinds");
    kinds.AddComponent<Player::Scene2DNodes::TransformNode>();
    kinds.AddComponent<Player::Scene2DNodes::AnchorNode>();
    kinds.AddComponent<Player::Scene2DNodes::VariantsNode>();
    kinds.AddComponent<Player::Scene2DNodes::AnimationNode>();
    kinds.AddComponent<Player::Scene2DNodes::ImageNode>();
    kinds.AddComponent<Player::Scene2DNodes::SequenceNode>();
    kinds.AddComponent<Player::Scene2DNodes::ImageScrollNode>();
    kinds.AddComponent<Player::Scene2DNodes::TextNode>();
    kinds.AddComponent<Player::Scene2DNodes::Legacy::BreathNode>();
    kinds.AddComponent<Player::Scene2DNodes::Legacy::CameraAlphaNode>();
    kinds.AddComponent<Player::Scene2DNodes::DragonbonesNode>();
    kinds.AddComponent<Player::Scene2DNodes::DragonbonesSkinNode>();
    kinds.AddComponent<Player::Scene2DNodes::DragonbonesAnchorNode>();
    kinds.AddComponent<Player::Scene2DNodes::DragonbonesVariantsNode>();
    kinds.AddComponent<Player::Scene2DNodes::Legacy::DragonbonesTagsNode>();
    kinds.AddComponent<Player::Scene2DNodes::SpineNode>();
    // This type has no include of its own name above; it comes in through another header.
    kinds.AddComponent<Player::Scene2DNodes::SpineSkinNode>();
    // Videos through our own decoder: the same pixels headless as in a window, and no
    // library chatter on the error stream the transcript keeps. Without a back end the
    // video node shows nothing; the story still plays.
    Player::NativeVideoPlayer::SetPreferEnginePlayer(true);
    // Runs after the preference is set and before the video node kind is added, so each step finds
    // the earlier one done.
    Player::NativeVideoPlayer::StaticInit();
    // The one step that uses the context; everything else is built on the host alone.
    Player::DramaApp::NativeVideoVolume::Install(context);
    kinds.AddComponent<Player::Scene2DNodes::VideoNode>();
    kinds.AddComponent<Player::Scene2DNodes::ParticlesNode>();
    // Created after every node kind and the video setup, so the full set is already on the host
    // when the scene is added.
    host.CreateObject("Scene2D").AddComponent<Player::Scene2D>();
    host.CreateObject("SceneTransitions").AddComponent<Player::SceneTransitions>();
    return modules;
}

}  // namespace Quillane::Tools
