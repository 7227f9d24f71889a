#version 300 es
// Object wipe: the imposter's picture uncovered along _direction ((0, 1) from the
// bottom, (1, 0) from the left, (−1, 0) from the right) as _k goes from 0 to 1, with a
// soft edge.
// property texture _MainTex black
// property float _k 1
// property vector _direction 0 1 0 0
// property int _SrcBlend 1
// property int _DstBlend 10
// property int _BlendOp 0
precision highp float;
uniform sampler2D _MainTex;
uniform float _k;
uniform vec4 _direction;
in vec2 v_uv;
out vec4 fragColor;

const float kEdge = 0.05;

void main() {
    float along = dot(v_uv - 0.5, _direction.xy) + 0.5;
    float threshold = clamp(_k, 0.0, 1.0) * (1.0 + kEdge);
    float shown = 1.0 - smoothstep(threshold - kEdge, threshold, along);
    fragColor = texture(_MainTex, v_uv) * shown;
}
