#version 300 es
// Zooms into the scene before while it gives way to the scene now.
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
in vec2 v_uv;
out vec4 fragColor;

void main() {
    float p = clamp(progress, 0.0, 1.0);
    vec2 zoomed = 0.5 + (v_uv - 0.5) * (1.0 - 0.6 * smoothstep(0.0, 1.0, p));
    vec3 before = texture(_MainTex, zoomed).rgb;
    vec3 after = texture(_ToTexture, v_uv).rgb;
    fragColor = vec4(mix(before, after, smoothstep(0.3, 1.0, p)), 1.0);
}
