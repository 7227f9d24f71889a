#version 300 es
// Object fade: the imposter's picture (premultiplied, as the imposter camera drew it)
// scaled by _k, from nothing at 0 to the object as it is at 1.
// property texture _MainTex black
// property float _k 1
// property int _SrcBlend 1
// property int _DstBlend 10
// property int _BlendOp 0
precision highp float;
uniform sampler2D _MainTex;
uniform float _k;
in vec2 v_uv;
out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, v_uv) * clamp(_k, 0.0, 1.0);
}
