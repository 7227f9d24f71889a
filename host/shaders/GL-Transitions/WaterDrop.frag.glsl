#version 300 es
// A ripple runs out from the centre over the scene before, which fades to the scene now.
// ratio keeps the rings round on screens that are not square.
// vertex Overlay
// property texture _MainTex black
// property texture _ToTexture black
// property float progress 0
// property float ratio 1
// property int _SrcBlend 1
// property int _DstBlend 0
// property int _BlendOp 0
precision highp float;
uniform sampler2D _MainTex;
uniform sampler2D _ToTexture;
uniform float progress;
uniform float ratio;
in vec2 v_uv;
out vec4 fragColor;

void main() {
    float p = clamp(progress, 0.0, 1.0);
    vec2 d = (v_uv - 0.5) * vec2(ratio, 1.0);
    float r = length(d);
    float ring = 1.0 - smoothstep(0.0, 0.08, abs(r - p));
    vec2 dir = r > 0.0 ? d / r : vec2(0.0);
    vec2 offset = dir * sin(r * 40.0 - p * 20.0) * 0.02 * ring * (1.0 - p);
    vec3 before = texture(_MainTex, v_uv + offset / vec2(ratio, 1.0)).rgb;
    vec3 after = texture(_ToTexture, v_uv).rgb;
    fragColor = vec4(mix(before, after, p), 1.0);
}
