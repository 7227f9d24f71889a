#version 300 es
// Object blur: the imposter's picture blurred by up to 8 texels as _k falls, and faded
// with it (premultiplied, like the object fade); sharp and whole at _k = 1.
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
    float k = clamp(_k, 0.0, 1.0);
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec2 radius = texel * 8.0 * (1.0 - k);
    vec4 sum = vec4(0.0);
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x) sum += texture(_MainTex, v_uv + vec2(float(x), float(y)) * 0.5 * radius);
    fragColor = sum / 25.0 * k;
}
