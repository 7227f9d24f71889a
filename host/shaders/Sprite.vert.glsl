#version 300 es
// Shared vertex stage: object → clip space by one matrix, uv and colour passed on.
uniform mat4 u_matrix;
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;

void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_matrix * vec4(a_position, 1.0);
}
