#version 300 es
// Scene transition through a mask picture: where the mask's grey is below the threshold
// that _k moves from 0 to 1 + _Soft, the live scene shows; above it, the captured one.
// _Soft widens the edge between them (0 is a hard edge).
// vertex Overlay
// property texture _MainTex black
// property texture _MaskTex white
// property float _Soft 0
// property float _k 0
// property float ratio 1
// property int _SrcBlend 5
// property int _DstBlend 10
// property int _BlendOp 0
precision highp float;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform float _Soft;
uniform float _k;
in vec2 v_uv;
out vec4 fragColor;

void main() {
    float soft = max(_Soft, 0.0);
    float m = dot(texture(_MaskTex, v_uv).rgb, vec3(0.299, 0.587, 0.114));
    // Just outside 0 and 1 + soft, so the ends show one scene whole.
    float threshold = mix(-0.001, 1.001 + soft, clamp(_k, 0.0, 1.0));
    float alpha = clamp((m - threshold) / max(soft, 0.001) + 1.0, 0.0, 1.0);
    fragColor = vec4(texture(_MainTex, v_uv).rgb, alpha);
}
