/*
 * Renders two batches in one frame through a small shader and reads the pixels back to see that
 * each batch used its own uniform block, matrix and index count. The mesh stores the quad number
 * in z, the vertex shader uses it to pick a colour from the block, and every block holds different
 * colours, so a mixed up block shows as a wrong colour. A second frame without new batches must
 * then come out empty.
 */
#include "host/graphics/BatchRenderer.h"

#include "host/graphics/Shader.h"
#include "host/graphics/UniformBuffer.h"
#include "tests/graphics/GraphicsScene.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace Quillane::Host::Testing {
namespace {

// Quad k of a mesh takes colours[k] of the block; its vertices carry k in z.
constexpr const char* kVertex = R"(#version 300 es
uniform mat4 u_matrix;
layout(std140) uniform Colours { vec4 colours[2]; };
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec4 v_color;
void main() {
    v_color = colours[int(a_position.z + 0.5)];
    gl_Position = u_matrix * vec4(a_position.xy, 0.0, 1.0);
}
)";
constexpr const char* kFragment = R"(#version 300 es
// property int _SrcBlend 1
// property int _DstBlend 0
precision highp float;
in vec4 v_color;
out vec4 fragColor;
void main() { fragColor = v_color; }
)";

using BatchRendererTest = GraphicsScene;

// Two 4 × 4 quads side by side, at x 0 and x 8.
std::shared_ptr<Mesh> TwoQuads(const std::shared_ptr<GraphicsDevice>& device) {
    // Quad 0 covers x 0 to 4 and quad 1 covers x 8 to 12, both y 0 to 4. The gap of 4 between them
    // gives a place where nothing may be drawn.
    auto mesh = std::make_shared<Mesh>(device);
    std::array<Vector3, 8> positions{};
    std::array<std::uint32_t, 12> indices{};
    for (int k = 0; k < 2; ++k) {
        const auto x = static_cast<float>(8 * k);
        // The shader rounds this back to an index into its two colours, and sets the drawn z to 0,
        // so it does not affect depth.
        const auto z = static_cast<float>(k);
        const std::array<Vector3, 4> corners{{{x, 0, z}, {x, 4, z}, {x + 4, 0, z}, {x + 4, 4, z}}};
        for (int j = 0; j < 4; ++j)
            positions[static_cast<std::size_t>(4 * k + j)] = corners[static_cast<std::size_t>(j)];
        // Two triangles share the edge between corners 1 and 2. Adding 4 per quad gives 4, 5, 6,
        // 6, 5, 7 for the second one.
        const std::array<std::uint32_t, 6> quad{0, 1, 2, 2, 1, 3};
        for (int j = 0; j < 6; ++j)
            indices[static_cast<std::size_t>(6 * k + j)] =
                quad[static_cast<std::size_t>(j)] + 4u * static_cast<std::uint32_t>(k);
    }
    mesh->SetVertices(positions);
    mesh->SetTriangles(indices);
    return mesh;
}

std::shared_ptr<UniformBuffer> Block(const std::shared_ptr<GraphicsDevice>& device, Color first,
                                     Color second) {
    auto block = std::make_shared<UniformBuffer>(device);
    const std::array<Color, 2> colours{first, second};
    // An array of vec4 has no padding in the std140 layout, so the colours can be uploaded as they
    // lie in memory.
    block->Upload(std::as_bytes(std::span(colours)));
    return block;
}

TEST_F(BatchRendererTest, EachBatchReadsItsOwnBlockAndDrawsItsIndexCountForOneFrame) {
    // A half-float target is drawn into directly, so a cleared frame reads as clear.
    Camera& camera = MakeCamera(16, TextureFormat::RGBAHalf);
    GameObject& object = host.CreateObject("batches");
    BatchRenderer& renderer = object.AddComponent<BatchRenderer>();
    renderer.SetMaterial(
        std::make_shared<Material>(std::make_shared<Shader>("Block", kVertex, kFragment, device)));
    // Must be the name of the uniform block in the vertex shader, or the batches' blocks are not
    // connected to it.
    renderer.SetBlockName("Colours");
    const auto mesh = TwoQuads(device);
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    // Both quads at the bottom; only the first quad of the upper batch.
    renderer.Submit({mesh, 12, Matrix4x4::Translate({0, 0, 0}), Block(device, red, green)});
    // Six indices end after the first quad. White is the colour of the quad that must not appear:
    // if the count were ignored, the pixel at 10,10 would be white instead of clear.
    renderer.Submit({mesh, 6, Matrix4x4::Translate({0, 8, 0}), Block(device, blue, Color::White())});
    camera.Render();
    const auto pixels = camera.TargetTexture()->ReadPixels();
    struct Row {
        int x, y;
        Color expected;
    };
    // The first two points lie in the lower batch, the next in the upper one, which its matrix
    // moves up by 8. The last point is in the gap between the quads.
    for (const Row& row : {Row{2, 2, red}, Row{10, 2, green}, Row{2, 10, blue}, Row{10, 10, Color::Clear()},
                           Row{6, 2, Color::Clear()}}) {
        const Color c = At(pixels, 16, row.x, row.y);
        const std::string where = "pixel " + std::to_string(row.x) + "," + std::to_string(row.y);
        EXPECT_NEAR(c.r, row.expected.r, 0.01f) << where;
        EXPECT_NEAR(c.g, row.expected.g, 0.01f) << where;
        EXPECT_NEAR(c.b, row.expected.b, 0.01f) << where;
        EXPECT_NEAR(c.a, row.expected.a, 0.01f) << where;
    }

    // Batches last for one frame, so whoever draws with this renderer has to submit them again
    // every frame.
    G().RenderFrame();
    EXPECT_TRUE(renderer.Batches().empty());
    camera.Render();
    for (const Color& c : camera.TargetTexture()->ReadPixels()) ASSERT_EQ(c.a, 0.0f);
}

}  // namespace
}  // namespace Quillane::Host::Testing
