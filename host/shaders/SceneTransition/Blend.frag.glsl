#version 300 es
// Scene cross-blend: the captured scene over the live one, its alpha 1 − _k.
// vertex Overlay
// property texture _MainTex black
// property float _k 0
// property float ratio 1
// property int _SrcBlend 5
// property int _DstBlend 10
// property int _BlendOp 0
precision highp float;
uniform sampler2D _MainTex;
uniform float _k;
in vec2 v_uv;
out vec4 fragColor;

void main() {
    fragColor = vec4(texture(_MainTex, v_uv).rgb, 1.0 - _k);
}
