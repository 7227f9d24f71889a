#version 300 es
// Shared vertex stage of full-screen overlays: the mesh's corners at ±1 are the screen's
// corners, wherever the object and the camera are.
uniform mat4 u_matrix;
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;

void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
