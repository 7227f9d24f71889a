#version 300 es
// The scene before is peeled off like a page from the bottom right corner: a fold line
// sweeps to the top left; behind it the scene now shows, and a shaded strip along the
// fold is the page's back.
// vertex Overlay
// property texture _MainTex black
// property texture _ToTexture black
// property float progress 0
// property float ratio 1
// property int _SrcBlend 1
// property int _DstBlend 0
// property int _BlendOp 0
precision highp float;
uniform sampler2D _MainTex;
uniform sampler2D _ToTexture;
uniform float progress;
in vec2 v_uv;
out vec4 fragColor;

const float kStrip = 0.12;

void main() {
    float p = clamp(progress, 0.0, 1.0);
    // Distance along the sweep: 0 at the bottom right corner, 1 at the top left one.
    float along = ((1.0 - v_uv.x) + v_uv.y) * 0.5;
    float fold = p * (1.0 + 2.0 * kStrip) - kStrip;
    vec3 before = texture(_MainTex, v_uv).rgb;
    vec3 after = texture(_ToTexture, v_uv).rgb;
    if (along < fold) {
        fragColor = vec4(after, 1.0);
    } else if (along < fold + kStrip) {
        // The back of the page: the picture mirrored over the fold, greyed and shaded.
        float t = (along - fold) / kStrip;
        vec2 mirrored = clamp(v_uv + vec2(1.0, -1.0) * (along - fold) * 0.5, 0.0, 1.0);
        float grey = dot(texture(_MainTex, mirrored).rgb, vec3(0.299, 0.587, 0.114));
        fragColor = vec4(vec3(mix(0.55, 0.95, t) * (0.6 + 0.4 * grey)), 1.0);
    } else {
        fragColor = vec4(before, 1.0);
    }
}
