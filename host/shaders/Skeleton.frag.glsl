#version 300 es
// The picture shader of skeleton characters: texture × vertex colour (the slot's colour)
// × _Color (the character's tint), optionally desaturated first.
//
// property texture _MainTex white
// property color _Color 1 1 1 1
// property float _Saturation 1
// property int _SrcBlend 5
// property int _DstBlend 10
// property int _BlendOp 0
// keywords SATURATION
precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Saturation;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

void main() {
    vec4 texel = texture(_MainTex, v_uv);
    vec3 s = texel.rgb;
#ifdef SATURATION
    float grey = dot(s, vec3(0.299, 0.587, 0.114));
    s = mix(vec3(grey), s, _Saturation);
#endif
    fragColor = vec4(s * v_color.rgb * _Color.rgb, texel.a * v_color.a * _Color.a);
}
