#version 300 es
// Widgets and text: the texture tinted by the vertex colour, so one batch can carry
// glyphs of several colours. Straight alpha, normal blending.
// property texture _MainTex white
// property color _Color 1 1 1 1
precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, v_uv) * v_color * _Color;
}
