#version 300 es
// Scene fade through a colour: the first half of _k turns the captured scene into
// _Color, the second half lets the colour go from the live scene behind it.
// vertex Overlay
// property texture _MainTex black
// property color _Color 0 0 0 1
// property float _k 0
// property float ratio 1
// property int _SrcBlend 5
// property int _DstBlend 10
// property int _BlendOp 0
precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _k;
in vec2 v_uv;
out vec4 fragColor;

void main() {
    vec3 before = texture(_MainTex, v_uv).rgb;
    float toColour = clamp(_k * 2.0, 0.0, 1.0);
    float alpha = 1.0 - clamp(_k * 2.0 - 1.0, 0.0, 1.0);
    fragColor = vec4(mix(before, _Color.rgb, toColour), alpha);
}
