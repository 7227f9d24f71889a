/*
 * Ties the particle bundle structs to the JSON keys of their members and finds emitters and
 * sequences by id. Each struct has one table, built on the first call and returned by reference
 * afterwards; the tables follow the nesting of the data, from the bundle through emitters and
 * their settings down to spawn requests. Those requests name their spawner by number, and the two
 * Find methods turn such a number into a pointer into the bundle's own vectors.
 */
#include "scene/particles/BundleData.h"

namespace Quillane::Player::Particles {

const JsonFields<BundleData>& BundleData::Fields() {
    // The member is a template argument and the key is plain text: renaming a member without
    // changing its entry fails to compile, but a mistyped key does not. A new member therefore
    // needs an entry here as well as its declaration. This maxParticles is separate from the one
    // each emitter has.
    static const auto fields = JsonFields<BundleData>()
                                   .Key<&BundleData::name>("name")
                                   .Key<&BundleData::spritesheetFilter>("spritesheetFilter")
                                   .Key<&BundleData::maxParticles>("maxParticles")
                                   .Key<&BundleData::useBlendModes>("useBlendModes")
                                   .Key<&BundleData::emitters>("emitters")
                                   .Key<&BundleData::sequences>("sequences");
    return fields;
}

const JsonFields<BundleData::Spawn>& BundleData::Spawn::Fields() {
    // id means nothing without type, because emitters and sequences are numbered in separate
    // lists: id 3 is an emitter with type 0 and a sequence with type 1.
    static const auto fields = JsonFields<Spawn>()
                                   .Key<&Spawn::type>("type")
                                   .Key<&Spawn::id>("id")
                                   .Key<&Spawn::scale>("scale")
                                   .Key<&Spawn::containerId>("containerId")
                                   .Key<&Spawn::adoptRotation>("adoptRotation");
    return fields;
}

const JsonFields<BundleData::Spawns>& BundleData::Spawns::Fields() {
    // Each event has a list of its own, so one event can start several spawners; a list left unset
    // is empty and asks for none.
    static const auto fields = JsonFields<Spawns>()
                                   .Key<&Spawns::onStart>("onStart")
                                   .Key<&Spawns::onHalfway>("onHalfway")
                                   .Key<&Spawns::onBounce>("onBounce")
                                   .Key<&Spawns::onComplete>("onComplete");
    return fields;
}

const JsonFields<BundleData::ComponentParams>& BundleData::ComponentParams::Fields() {
    // The speeds are durations, so a smaller value plays faster. As the animationSpeed of an
    // AnimatedParticleSprite, 0.1 becomes 10 frames per second, and at age 0.25 the position 2.5
    // is cut to frame 2; 0 stays on frame 0.
    static const auto fields = JsonFields<ComponentParams>()
                                   .Key<&ComponentParams::animationSpeedMin>("animationSpeedMin")
                                   .Key<&ComponentParams::animationSpeedMax>("animationSpeedMax")
                                   .Key<&ComponentParams::anchorX>("anchorX")
                                   .Key<&ComponentParams::anchorY>("anchorY")
                                   .Key<&ComponentParams::loop>("loop");
    return fields;
}

// By far the largest table. Its entries fall into tracks such as motion, rotation, alpha, scale
// and tint, mostly as Min and Max pairs for the start and end of a value, with the name of an ease
// beside them. The use flags are plain members like the rest: nothing here drops a track's values
// when its flag is false.
const JsonFields<BundleData::Settings>& BundleData::Settings::Fields() {
    // The key is "componentID" with a capital D, whereas EffectSettings has "componentId"; an
    // entry copied between the two tables needs its spelling changed. The tints are packed
    // integers, and as JSON has no hexadecimal numbers, 0xFF8000 (red 255, green 128, blue 0) is
    // written there as the number 16744448. "childs" is directly a list of requests, while "spawn"
    // is an object with one list per event.
    static const auto fields = JsonFields<Settings>()
                                   .Key<&Settings::componentType>("componentType")
                                   .Key<&Settings::componentID>("componentID")
                                   .Key<&Settings::componentParams>("componentParams")
                                   .Key<&Settings::durationMin>("durationMin")
                                   .Key<&Settings::durationMax>("durationMax")
                                   .Key<&Settings::distanceMin>("distanceMin")
                                   .Key<&Settings::distanceMax>("distanceMax")
                                   .Key<&Settings::distanceEase>("distanceEase")
                                   .Key<&Settings::moveSpeedMin>("moveSpeedMin")
                                   .Key<&Settings::moveSpeedMax>("moveSpeedMax")
                                   .Key<&Settings::bounceFacMin>("bounceFacMin")
                                   .Key<&Settings::bounceFacMax>("bounceFacMax")
                                   .Key<&Settings::frictionMin>("frictionMin")
                                   .Key<&Settings::frictionMax>("frictionMax")
                                   .Key<&Settings::useMotion>("useMotion")
                                   .Key<&Settings::useRotation>("useRotation")
                                   .Key<&Settings::useAlpha>("useAlpha")
                                   .Key<&Settings::useScale>("useScale")
                                   .Key<&Settings::useTint>("useTint")
                                   .Key<&Settings::useChilds>("useChilds")
                                   .Key<&Settings::useSpawns>("useSpawns")
                                   .Key<&Settings::stopOnBounce>("stopOnBounce")
                                   .Key<&Settings::align>("align")
                                   .Key<&Settings::blendMode>("blendMode")
                                   .Key<&Settings::addOnTop>("addOnTop")
                                   .Key<&Settings::rotationSpeedMin>("rotationSpeedMin")
                                   .Key<&Settings::rotationSpeedMax>("rotationSpeedMax")
                                   .Key<&Settings::randomRotationDirection>("randomRotationDirection")
                                   .Key<&Settings::randomStartRotation>("randomStartRotation")
                                   .Key<&Settings::fadeIn>("fadeIn")
                                   .Key<&Settings::fadeInDurationFac>("fadeInDurationFac")
                                   .Key<&Settings::fadeInEase>("fadeInEase")
                                   .Key<&Settings::alphaStartMin>("alphaStartMin")
                                   .Key<&Settings::alphaStartMax>("alphaStartMax")
                                   .Key<&Settings::alphaEndMin>("alphaEndMin")
                                   .Key<&Settings::alphaEndMax>("alphaEndMax")
                                   .Key<&Settings::alphaEase>("alphaEase")
                                   .Key<&Settings::tintStart>("tintStart")
                                   .Key<&Settings::tintEnd>("tintEnd")
                                   .Key<&Settings::tintEase>("tintEase")
                                   .Key<&Settings::scaleIn>("scaleIn")
                                   .Key<&Settings::scaleInDurationFac>("scaleInDurationFac")
                                   .Key<&Settings::scaleInEase>("scaleInEase")
                                   .Key<&Settings::uniformScale>("uniformScale")
                                   .Key<&Settings::scaleXStartMin>("scaleXStartMin")
                                   .Key<&Settings::scaleXStartMax>("scaleXStartMax")
                                   .Key<&Settings::scaleXEndMin>("scaleXEndMin")
                                   .Key<&Settings::scaleXEndMax>("scaleXEndMax")
                                   .Key<&Settings::scaleXEase>("scaleXEase")
                                   .Key<&Settings::scaleYStartMin>("scaleYStartMin")
                                   .Key<&Settings::scaleYStartMax>("scaleYStartMax")
                                   .Key<&Settings::scaleYEndMin>("scaleYEndMin")
                                   .Key<&Settings::scaleYEndMax>("scaleYEndMax")
                                   .Key<&Settings::scaleYEase>("scaleYEase")
                                   .Key<&Settings::scaleStartMin>("scaleStartMin")
                                   .Key<&Settings::scaleStartMax>("scaleStartMax")
                                   .Key<&Settings::scaleEndMin>("scaleEndMin")
                                   .Key<&Settings::scaleEndMax>("scaleEndMax")
                                   .Key<&Settings::scaleEase>("scaleEase")
                                   .Key<&Settings::childs>("childs")
                                   .Key<&Settings::spawn>("spawn");
    return fields;
}

// One flat set of parameters serves every spawn shape, so which of them matter depends on the type
// in the enclosing Core. A box, for instance, is described by width and height, and members that
// are not set keep their zero or false.
const JsonFields<BundleData::Params>& BundleData::Params::Fields() {
    static const auto fields = JsonFields<Params>()
                                   .Key<&Params::radius>("radius")
                                   .Key<&Params::radial>("radial")
                                   .Key<&Params::angle>("angle")
                                   .Key<&Params::uniform>("uniform")
                                   .Key<&Params::width>("width")
                                   .Key<&Params::height>("height");
    return fields;
}

const JsonFields<BundleData::Core>& BundleData::Core::Fields() {
    // type is text here, unlike the integer type of spawns, emitters and sequences.
    static const auto fields = JsonFields<Core>().Key<&Core::type>("type").Key<&Core::params>("params");
    return fields;
}

// BaseEffect has no table of its own, so id, name, type and containerId are listed here and again
// for Sequence. A member added to BaseEffect needs an entry in both.
const JsonFields<BundleData::Emitter>& BundleData::Emitter::Fields() {
    // The spawn frequencies are intervals despite their name: 0.5 asks for two bursts a second,
    // and a larger value for fewer. "childs" also occurs inside particleSettings; the two do not
    // clash, as they are keys of different JSON objects.
    static const auto fields = JsonFields<Emitter>()
                                   .Key<&Emitter::id>("id")
                                   .Key<&Emitter::name>("name")
                                   .Key<&Emitter::type>("type")
                                   .Key<&Emitter::containerId>("containerId")
                                   .Key<&Emitter::core>("core")
                                   .Key<&Emitter::spawnFrequencyMin>("spawnFrequencyMin")
                                   .Key<&Emitter::spawnFrequencyMax>("spawnFrequencyMax")
                                   .Key<&Emitter::maxParticles>("maxParticles")
                                   .Key<&Emitter::spawnCountMin>("spawnCountMin")
                                   .Key<&Emitter::spawnCountMax>("spawnCountMax")
                                   .Key<&Emitter::duration>("duration")
                                   .Key<&Emitter::infinite>("infinite")
                                   .Key<&Emitter::useGravity>("useGravity")
                                   .Key<&Emitter::gravity>("gravity")
                                   .Key<&Emitter::useFloor>("useFloor")
                                   .Key<&Emitter::floorY>("floorY")
                                   .Key<&Emitter::rotation>("rotation")
                                   .Key<&Emitter::autoRotation>("autoRotation")
                                   .Key<&Emitter::particleSettings>("particleSettings")
                                   .Key<&Emitter::childs>("childs");
    return fields;
}

// componentId is text, while emitter ids are integers, so it has to be converted before
// FindEmitter can take it: "12" becomes 12. tint is signed here and unsigned in Settings, but a
// 0xRRGGBB colour is at most 16777215 and fits both.
const JsonFields<BundleData::EffectSettings>& BundleData::EffectSettings::Fields() {
    static const auto fields = JsonFields<EffectSettings>()
                                   .Key<&EffectSettings::componentId>("componentId")
                                   .Key<&EffectSettings::componentType>("componentType")
                                   .Key<&EffectSettings::delay>("delay")
                                   .Key<&EffectSettings::componentParams>("componentParams")
                                   .Key<&EffectSettings::scaleMin>("scaleMin")
                                   .Key<&EffectSettings::scaleMax>("scaleMax")
                                   .Key<&EffectSettings::alphaMin>("alphaMin")
                                   .Key<&EffectSettings::alphaMax>("alphaMax")
                                   .Key<&EffectSettings::rotationMin>("rotationMin")
                                   .Key<&EffectSettings::rotationMax>("rotationMax")
                                   .Key<&EffectSettings::blendMode>("blendMode")
                                   .Key<&EffectSettings::tint>("tint")
                                   .Key<&EffectSettings::duration>("duration")
                                   .Key<&EffectSettings::containerId>("containerId")
                                   .Key<&EffectSettings::triggerValue>("triggerValue");
    return fields;
}

const JsonFields<BundleData::Sequence>& BundleData::Sequence::Fields() {
    // The first four entries bind members inherited from BaseEffect. delay belongs to the sequence
    // as a whole, and each of its effects has another delay of its own.
    static const auto fields = JsonFields<Sequence>()
                                   .Key<&Sequence::id>("id")
                                   .Key<&Sequence::name>("name")
                                   .Key<&Sequence::type>("type")
                                   .Key<&Sequence::containerId>("containerId")
                                   .Key<&Sequence::delay>("delay")
                                   .Key<&Sequence::scaleMin>("scaleMin")
                                   .Key<&Sequence::scaleMax>("scaleMax")
                                   .Key<&Sequence::effects>("effects");
    return fields;
}

// Scans in file order, so the earliest entry wins when ids repeat: with ids 4, 7, 7, a search for
// 7 gives the second emitter and a search for 5 gives null. The pointer refers to an element of
// emitters and stays valid only while that vector is neither reallocated nor destroyed.
const BundleData::Emitter* BundleData::FindEmitter(std::int32_t id) const {
    // Must bind by reference: with a copy, the returned address would be that of a loop variable
    // that is already gone.
    for (const Emitter& emitter : emitters) {
        if (emitter.id == id) return &emitter;
    }
    // Also the result for an empty list. Nothing in the tables ties a spawn's id to an existing
    // emitter, so callers have to test for null.
    return nullptr;
}

// Works as FindEmitter does, with the same limit on the pointer's life, but over sequences alone.
// An emitter and a sequence may share an id, so the caller must already know which kind it wants.
const BundleData::Sequence* BundleData::FindSequence(std::int32_t id) const {
    for (const Sequence& sequence : sequences) {
        if (sequence.id == id) return &sequence;
    }
    return nullptr;
}

}  // namespace Quillane::Player::Particles
