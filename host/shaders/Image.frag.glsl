#version 300 es
// The picture shader of scene images: the picture's colour by the shared image part.
// property texture _MainTex white
precision highp float;
// include ImageBlend
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

void main() {
    fragColor = ImageColour(texture(_MainTex, v_uv), v_color.a);
}
