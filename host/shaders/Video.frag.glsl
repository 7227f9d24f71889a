#version 300 es
// The picture shader of scene videos: the frame times the material colour.
//
// Videos without an alpha channel may carry it as a second half of each frame. With
// SEPARATE_ALPHA, "_AlphaOffset" (x, y) scales the texture coordinates into the picture's
// half and (z, w) moves them on to the half that holds the alpha, whose grey level is
// the alpha.
//
// property texture _MainTex white
// property color _Color 1 1 1 1
// property vector _AlphaOffset 1 1 0 0
// property int _SrcBlend 5
// property int _DstBlend 10
// property int _BlendOp 0
// keywords SEPARATE_ALPHA
precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _AlphaOffset;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

void main() {
#ifdef SEPARATE_ALPHA
    vec2 uv = v_uv * _AlphaOffset.xy;
    vec3 rgb = texture(_MainTex, uv).rgb;
    float alpha = dot(texture(_MainTex, uv + _AlphaOffset.zw).rgb, vec3(0.299, 0.587, 0.114));
    vec4 texel = vec4(rgb, alpha);
#else
    vec4 texel = texture(_MainTex, v_uv);
#endif
    fragColor = vec4(texel.rgb * _Color.rgb, texel.a * v_color.a * _Color.a);
}
