// The colour of scene pictures, shared by the image shaders (included by them).
//
// colour = saturate(texture.rgb) × _Color.rgb, alpha = texture.a × vertex.a × _Color.a.
// The vertex colour's rgb is left out on purpose: the material colour already carries
// the picture's own colour (times the layer and object colours), so taking both would
// tint twice.
//
// The BLEND_ keywords reshape that colour so that the fixed blend factors written into
// "_SrcBlend", "_DstBlend", "_BlendOp" give the named blend with S the colour, D what is
// under it and a the alpha (a = 0 leaves D unchanged):
//   DARKEN       (1,1,min)   S' = mix(1, S, a)                       → min(S, D)
//   LIGHTEN      (1,1,max)   S' = S·a                                 → max(S, D)
//   MULTIPLY     (2,10,add)  S' = S·a                                 → S·D; with (1,6,add) → screen
//   COLOR_BURN   (1,6,add)   S' = 1 − 1/mix(1, S, a)                  → 1 − (1 − D)/S
//   LINEAR_BURN  (1,1,add)   S' = (S − 1)·a                           → S + D − 1
//   COLOR_DODGE  (2,0,add)   S' = 1/(1 − S·a)                         → D/(1 − S)
// Two-pass modes (the "2" keywords shape the second pass, drawn just in front):
//   HARD_LIGHT   (1,1,add) then (2,0,add): exact, both branches on S.
//   VIVID_LIGHT  (2,0,add) then (1,6,add): exact, dodge by 2S − 1 or burn by 2S.
//   LINEAR_LIGHT (1,1,add) then (1,1,reverse subtract): D + 2S − 1.
//   SOFT_LIGHT   (2,2,add) then (2,0,add): (1 − k)·D + k·D², k = 1 − 2S, the smooth soft light.
//   OVERLAY      (2,2,add) then (2,0,add): the same quadratic through overlay's values at
//                D = 0, 0.5, 1 (k = 2 − 4S); overlay's branch on D cannot be taken here.
// Burn and dodge leave 0..1 on the way, so the scene is drawn into a half-float target.
//
// property color _Color 1 1 1 1
// property float _Saturation 1
// property int _SrcBlend 5
// property int _DstBlend 10
// property int _BlendOp 0
// keywords SATURATION BLEND_DARKEN BLEND_MULTIPLY BLEND_COLOR_BURN BLEND_LINEAR_BURN BLEND_LIGHTEN
// keywords BLEND_COLOR_DODGE BLEND_OVERLAY BLEND_OVERLAY2 BLEND_SOFT_LIGHT BLEND_SOFT_LIGHT2
// keywords BLEND_HARD_LIGHT BLEND_HARD_LIGHT2 BLEND_VIVID_LIGHT BLEND_VIVID_LIGHT2
// keywords BLEND_LINEAR_LIGHT BLEND_LINEAR_LIGHT2
uniform vec4 _Color;
uniform float _Saturation;

// Keeps divisions finite; values far outside 0..1 still fit a half float.
const float kSmall = 0.001;

vec3 AwayFromZero(vec3 v) {
    return mix(v, vec3(kSmall), lessThan(abs(v), vec3(kSmall)));
}

// texel is the picture's, vertexAlpha the vertex colour's alpha.
vec4 ImageColour(vec4 texel, float vertexAlpha) {
    vec3 s = texel.rgb;
#ifdef SATURATION
    float grey = dot(s, vec3(0.299, 0.587, 0.114));
    s = mix(vec3(grey), s, _Saturation);
#endif
    s *= _Color.rgb;
    float a = texel.a * vertexAlpha * _Color.a;
    vec3 c = s;
#if defined(BLEND_DARKEN)
    c = mix(vec3(1.0), s, a);
#elif defined(BLEND_MULTIPLY) || defined(BLEND_LIGHTEN)
    c = s * a;
#elif defined(BLEND_COLOR_BURN)
    c = 1.0 - 1.0 / max(mix(vec3(1.0), s, a), vec3(kSmall));
#elif defined(BLEND_LINEAR_BURN)
    c = (s - 1.0) * a;
#elif defined(BLEND_COLOR_DODGE)
    c = 1.0 / max(1.0 - s * a, vec3(kSmall));
#elif defined(BLEND_OVERLAY) || defined(BLEND_OVERLAY2) || defined(BLEND_SOFT_LIGHT) || defined(BLEND_SOFT_LIGHT2)
#if defined(BLEND_OVERLAY) || defined(BLEND_OVERLAY2)
    vec3 k = AwayFromZero((2.0 - 4.0 * s) * a);
#else
    vec3 k = AwayFromZero((1.0 - 2.0 * s) * a);
#endif
#if defined(BLEND_OVERLAY2) || defined(BLEND_SOFT_LIGHT2)
    c = k;
#else
    c = (1.0 - k) / k;
#endif
#elif defined(BLEND_HARD_LIGHT) || defined(BLEND_HARD_LIGHT2)
    vec3 low = vec3(lessThan(s, vec3(0.5)));
    vec3 m = max(2.0 - 2.0 * s, vec3(kSmall));
#if defined(BLEND_HARD_LIGHT2)
    c = mix(vec3(1.0), mix(m, 2.0 * s, low), a);
#else
    c = (1.0 - low) * (2.0 * s - 1.0) / m * a;
#endif
#elif defined(BLEND_VIVID_LIGHT) || defined(BLEND_VIVID_LIGHT2)
    vec3 low = vec3(lessThan(s, vec3(0.5)));
#if defined(BLEND_VIVID_LIGHT2)
    c = low * (1.0 - 1.0 / max(mix(vec3(1.0), 2.0 * s, a), vec3(kSmall)));
#else
    c = mix(1.0 / max(1.0 - (2.0 * s - 1.0) * a, vec3(kSmall)), vec3(1.0), low);
#endif
#elif defined(BLEND_LINEAR_LIGHT)
    c = max(2.0 * s - 1.0, 0.0) * a;
#elif defined(BLEND_LINEAR_LIGHT2)
    c = max(1.0 - 2.0 * s, 0.0) * a;
#endif
    return vec4(c, a);
}
