#version 300 es
// Particles over premultiplied blending: a blend factor of 1 is normal blending, 0 adds
// the particle's light to what lies under it.
//
// property texture _MainTex white
// property color _Color 1 1 1 1
// property float _Saturation 1
// property int _SrcBlend 1
// property int _DstBlend 10
// property int _BlendOp 0
// keywords SATURATION
precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Saturation;
in vec2 v_uv;
in vec4 v_color;
in float v_blend;
out vec4 fragColor;

void main() {
    vec4 texel = texture(_MainTex, v_uv);
    vec3 rgb = texel.rgb * v_color.rgb;
#ifdef SATURATION
    float grey = dot(rgb, vec3(0.299, 0.587, 0.114));
    rgb = mix(vec3(grey), rgb, _Saturation);
#endif
    rgb *= _Color.rgb;
    float alpha = texel.a * v_color.a * _Color.a;
    fragColor = vec4(rgb * alpha, alpha * v_blend);
}
