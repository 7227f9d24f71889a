#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/particles/JsonFields.h"

namespace Quillane::Player::Particles {

// A particle bundle file: emitters, and sequences that start emitters at set times.
// Angles are radians, times seconds; per-frame amounts are per 1/60 s. Members no
// behaviour reads are kept: they are part of the format.
struct BundleData {
    // A request to start a spawner: an emitter (type 0) or a sequence (type 1) by id.
    struct Spawn {
        std::int32_t type = 0;
        std::int32_t id = 0;
        float scale = 0;
        std::string containerId;
        // The started spawner turns with whoever started it.
        bool adoptRotation = false;
        static const JsonFields<Spawn>& Fields();
    };
    // Spawners started on a particle's events.
    struct Spawns {
        std::vector<Spawn> onStart;
        std::vector<Spawn> onHalfway;
        std::vector<Spawn> onBounce;
        std::vector<Spawn> onComplete;
        static const JsonFields<Spawns>& Fields();
    };
    struct ComponentParams {
        // Seconds per animation frame.
        float animationSpeedMin = 0;
        float animationSpeedMax = 0;
        // Added to the frame's pivot.
        float anchorX = 0;
        float anchorY = 0;
        bool loop = false;
        static const JsonFields<ComponentParams>& Fields();
    };
    // What every particle of an emitter does; the use flags switch whole tracks on.
    struct Settings {
        // 0: one atlas frame; 1: animated frames "mc_" + componentID + "_" + suffix.
        std::int32_t componentType = 0;
        std::string componentID;
        ComponentParams componentParams;
        float durationMin = 0;
        float durationMax = 0;
        float distanceMin = 0;
        float distanceMax = 0;
        std::string distanceEase;
        float moveSpeedMin = 0;
        float moveSpeedMax = 0;
        float bounceFacMin = 0;
        float bounceFacMax = 0;
        float frictionMin = 0;
        float frictionMax = 0;
        bool useMotion = false;
        bool useRotation = false;
        bool useAlpha = false;
        bool useScale = false;
        bool useTint = false;
        bool useChilds = false;
        bool useSpawns = false;
        bool stopOnBounce = false;
        bool align = false;
        std::int32_t blendMode = 0;
        bool addOnTop = false;
        float rotationSpeedMin = 0;
        float rotationSpeedMax = 0;
        bool randomRotationDirection = false;
        bool randomStartRotation = false;
        bool fadeIn = false;
        float fadeInDurationFac = 0;
        std::string fadeInEase;
        float alphaStartMin = 0;
        float alphaStartMax = 0;
        float alphaEndMin = 0;
        float alphaEndMax = 0;
        std::string alphaEase;
        // 0xRRGGBB.
        std::uint32_t tintStart = 0;
        std::uint32_t tintEnd = 0;
        std::string tintEase;
        bool scaleIn = false;
        float scaleInDurationFac = 0;
        std::string scaleInEase;
        bool uniformScale = false;
        float scaleXStartMin = 0;
        float scaleXStartMax = 0;
        float scaleXEndMin = 0;
        float scaleXEndMax = 0;
        std::string scaleXEase;
        float scaleYStartMin = 0;
        float scaleYStartMax = 0;
        float scaleYEndMin = 0;
        float scaleYEndMax = 0;
        std::string scaleYEase;
        float scaleStartMin = 0;
        float scaleStartMax = 0;
        float scaleEndMin = 0;
        float scaleEndMax = 0;
        std::string scaleEase;
        std::vector<Spawn> childs;
        Spawns spawn;
        static const JsonFields<Settings>& Fields();
    };
    struct Params {
        float radius = 0;
        bool radial = false;
        float angle = 0;
        bool uniform = false;
        float width = 0;
        float height = 0;
        static const JsonFields<Params>& Fields();
    };
    // The spawn shape: "box", "circle" or "ring".
    struct Core {
        std::string type;
        Params params;
        static const JsonFields<Core>& Fields();
    };
    struct BaseEffect {
        std::int32_t id = 0;
        std::string name;
        std::int32_t type = 0;
        std::string containerId;
    };
    struct Emitter : BaseEffect {
        Core core;
        // Seconds between bursts.
        float spawnFrequencyMin = 0;
        float spawnFrequencyMax = 0;
        std::int32_t maxParticles = 0;
        std::int32_t spawnCountMin = 0;
        std::int32_t spawnCountMax = 0;
        float duration = 0;
        bool infinite = false;
        bool useGravity = false;
        float gravity = 0;
        bool useFloor = false;
        float floorY = 0;
        float rotation = 0;
        float autoRotation = 0;
        Settings particleSettings;
        std::vector<Spawn> childs;
        static const JsonFields<Emitter>& Fields();
    };
    // One step of a sequence; componentType 2 starts the emitter whose id componentId
    // spells in decimal.
    struct EffectSettings {
        std::string componentId;
        std::int32_t componentType = 0;
        float delay = 0;
        ComponentParams componentParams;
        float scaleMin = 0;
        float scaleMax = 0;
        float alphaMin = 0;
        float alphaMax = 0;
        float rotationMin = 0;
        float rotationMax = 0;
        std::int32_t blendMode = 0;
        std::int32_t tint = 0;
        float duration = 0;
        std::string containerId;
        std::string triggerValue;
        static const JsonFields<EffectSettings>& Fields();
    };
    struct Sequence : BaseEffect {
        float delay = 0;
        float scaleMin = 0;
        float scaleMax = 0;
        std::vector<EffectSettings> effects;
        static const JsonFields<Sequence>& Fields();
    };

    std::string name;
    std::string spritesheetFilter;
    std::int32_t maxParticles = 0;
    bool useBlendModes = false;
    std::vector<Emitter> emitters;
    std::vector<Sequence> sequences;
    static const JsonFields<BundleData>& Fields();

    // The first emitter or sequence with that id, or null.
    const Emitter* FindEmitter(std::int32_t id) const;
    const Sequence* FindSequence(std::int32_t id) const;
};

}  // namespace Quillane::Player::Particles
