#version 300 es
// The breathing picture of old scenes: the image colour of the picture displaced by a
// height map. Each channel of "_HeightTex" weighs one offset pair: red and green the two
// of "_OffsetRG", blue and alpha the two of "_OffsetBA" (texture coordinates).
// property texture _MainTex white
// property texture _HeightTex black
// property vector _OffsetRG 0 0 0 0
// property vector _OffsetBA 0 0 0 0
precision highp float;
// include ImageBlend
uniform sampler2D _MainTex;
uniform sampler2D _HeightTex;
uniform vec4 _OffsetRG;
uniform vec4 _OffsetBA;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

void main() {
    vec4 h = texture(_HeightTex, v_uv);
    vec2 shift = h.r * _OffsetRG.xy + h.g * _OffsetRG.zw + h.b * _OffsetBA.xy + h.a * _OffsetBA.zw;
    fragColor = ImageColour(texture(_MainTex, v_uv + shift), v_color.a);
}
