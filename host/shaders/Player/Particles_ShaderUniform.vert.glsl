#version 300 es
// Particle batches: quad n of the batch mesh (n in the vertices' z, corners at ±1) takes
// its place and picture from slot n of the block.
//   _BufferA[n]: half size x, half size y, centre x, centre y
//   _BufferB[n]: frame w, h, x, y in atlas pixels, y from the top of the picture
//   _BufferC[n]: rotation (radians), blend factor, colour r + 256 g + 65536 b (bytes), alpha
precision highp float;
precision highp int;
uniform mat4 u_matrix;
uniform sampler2D _MainTex;
layout(std140) uniform ParticleBatch {
    vec4 _BufferA[170];
    vec4 _BufferB[170];
    vec4 _BufferC[170];
};
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
out float v_blend;

void main() {
    int n = int(a_position.z + 0.5);
    vec4 a = _BufferA[n];
    vec4 b = _BufferB[n];
    vec4 c = _BufferC[n];
    vec2 corner = a_position.xy * a.xy;
    float s = sin(c.x);
    float k = cos(c.x);
    vec2 local = vec2(k * corner.x - s * corner.y, s * corner.x + k * corner.y) + a.zw;
    gl_Position = u_matrix * vec4(local, 0.0, 1.0);

    // Textures hold their rows bottom first, so v runs up from the picture's bottom.
    vec2 size = vec2(textureSize(_MainTex, 0));
    vec2 pixel = vec2(b.z + a_uv.x * b.x, b.w + (1.0 - a_uv.y) * b.y);
    v_uv = vec2(pixel.x / size.x, 1.0 - pixel.y / size.y);

    float bytes = c.z;
    float blue = floor(bytes / 65536.0);
    float green = floor((bytes - blue * 65536.0) / 256.0);
    float red = bytes - blue * 65536.0 - green * 256.0;
    v_color = vec4(vec3(red, green, blue) / 255.0, c.w);
    v_blend = c.y;
}
