#version 300 es
// Scene text: glyph coverage from an atlas page (white, alpha = coverage) in _Color.
// property texture _MainTex white
// property color _Color 1 1 1 1
// property int _SrcBlend 5
// property int _DstBlend 10
// property int _BlendOp 0
precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

void main() {
    fragColor = vec4(_Color.rgb, _Color.a * texture(_MainTex, v_uv).a * v_color.a);
}
