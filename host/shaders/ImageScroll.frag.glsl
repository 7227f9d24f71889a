#version 300 es
// The scrolling picture: the image colour of a picture whose texture coordinates are
// squeezed, tiled and moved. The texture itself is clamped (it is shared with still
// images), so the wrap at 1 happens here.
//
// "_Perspective" holds the squeeze of each edge, in the order bottom, left, top, right:
// the picture's width shrinks from 1 toward the factor of the bottom or top edge, its
// height toward that of the left or right edge. "_Scale" tiles, "_Offset" moves (both
// in picture sizes).
// property texture _MainTex white
// property vector _Perspective 1 1 1 1
// property vector _Scale 1 1 0 0
// property vector _Offset 0 0 0 0
precision highp float;
// include ImageBlend
uniform sampler2D _MainTex;
uniform vec4 _Perspective;
uniform vec4 _Scale;
uniform vec4 _Offset;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

void main() {
    float width = mix(_Perspective.x, _Perspective.z, v_uv.y);
    float height = mix(_Perspective.y, _Perspective.w, v_uv.x);
    vec2 squeezed = 0.5 + (v_uv - 0.5) / max(vec2(width, height), vec2(0.001));
    vec2 uv = fract(squeezed * _Scale.xy + _Offset.xy);
    fragColor = ImageColour(texture(_MainTex, uv), v_color.a);
}
