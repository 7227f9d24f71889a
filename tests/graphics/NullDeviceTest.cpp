/*
 * Covers the parts of the graphics layer that can be checked without pixels: draw order and draw
 * counts, blend codes, material values, shader names, the temporary texture pool and the refusal
 * of bad input. The tests run on the null device, which accepts the same calls as the GL one but
 * reads back clear pixels. Where a refusal should be reported, a LogCapture made beforehand
 * collects the messages and CountContaining counts them.
 */
#include "tests/graphics/GraphicsScene.h"

#include "host/graphics/BlendCodes.h"
#include "host/graphics/NullDevice.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Quillane::Host::Testing {
namespace {

using Quillane::Testing::LogCapture;

// Counts entries, not occurrences: an entry that holds the text twice still adds one.
std::size_t CountContaining(const LogCapture& log, std::string_view text) {
    std::size_t count = 0;
    for (const auto& entry : log.Entries()) count += entry.text.find(text) != std::string::npos ? 1 : 0;
    return count;
}

using NullDeviceTest = NullGraphicsScene;

// The quads are made in a different role than they are drawn in: z decides first, from 5 down to
// -2, and the tie between b and c at z = 0 falls back to creation order.
TEST_F(NullDeviceTest, SameSceneRunsWithoutPixels) {
    Camera& camera = MakeCamera(32);
    MakeFlat("far", 0, 0, 5, 32, 32, {0, 0, 1, 1});
    MakeFlat("b", 0, 0, 0, 8, 8, {1, 0, 0, 1});
    MakeFlat("c", 0, 0, 0, 8, 8, {1, 0, 0, 1});
    MakeFlat("near", 0, 0, -2, 8, 8, {1, 0, 0, 1});
    SpriteRenderer& disabled = MakeFlat("disabled", 0, 0, 0, 8, 8, {1, 0, 0, 1});
    // A disabled renderer must be missing from both the draw order and the draw count.
    disabled.SetEnabled(false);
    // RenderFrame already renders this camera once and the explicit Render does so again, which is
    // where the factor of two in the draw count comes from. LastDrawOrder still lists four names,
    // so it describes the latest render and does not accumulate.
    G().RenderFrame();
    camera.Render();
    std::vector<std::string> order;
    for (const SpriteRenderer* r : G().LastDrawOrder()) order.push_back(r->Object().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"far", "b", "c", "near"}));
    // Two renders of four quads, each copied in and out of its half-float scratch.
    EXPECT_EQ(static_cast<NullDevice&>(*device).DrawCount(), 2u * (4u + 1u));
    // Red and blue quads were submitted, yet the target reads as clear: the null device counts
    // draws without producing colour.
    for (const Color& c : camera.TargetTexture()->ReadPixels()) ASSERT_EQ(c, Color::Clear());
}

TEST_F(NullDeviceTest, RenderersLeaveWhenTheirObjectGoes) {
    Camera& camera = MakeCamera(32);
    SpriteRenderer& a = MakeFlat("a", 0, 0, 0, 8, 8, {1, 0, 0, 1});
    MakeFlat("b", 0, 0, 1, 8, 8, {1, 0, 0, 1});
    a.Object().Destroy();
    // The host frame runs between Destroy and the render. LastDrawOrder hands out raw renderer
    // pointers, so a renderer that stayed registered after its object was gone would leave a
    // dangling one here.
    host.RunFrame();
    camera.Render();
    ASSERT_EQ(G().LastDrawOrder().size(), 1u);
    EXPECT_EQ(G().LastDrawOrder()[0]->Object().Name(), "b");
}

TEST_F(NullDeviceTest, BlendCodesMapToOurFactorsNeverPassedThrough) {
    // The position in this table is the code: 0 is Zero, 5 is SrcAlpha, 10 is OneMinusSrcAlpha.
    // Reordering the entries changes what the test demands.
    const std::array<BlendFactor, 11> factors{BlendFactor::Zero,
                                              BlendFactor::One,
                                              BlendFactor::DstColor,
                                              BlendFactor::SrcColor,
                                              BlendFactor::OneMinusDstColor,
                                              BlendFactor::SrcAlpha,
                                              BlendFactor::OneMinusSrcColor,
                                              BlendFactor::DstAlpha,
                                              BlendFactor::OneMinusDstAlpha,
                                              BlendFactor::SrcAlphaSaturate,
                                              BlendFactor::OneMinusSrcAlpha};
    for (int code = 0; code < 11; ++code) {
        EXPECT_EQ(BlendCodes::Factor(code, BlendFactor::Zero), factors[static_cast<std::size_t>(code)])
            << code;
    }
    // Values just below and just above the range, and far outside it. Factor answers with the
    // caller's fallback; DstAlpha is passed here, where the loop above passed Zero, to show that
    // the argument is what comes back. Operation takes no fallback and answers Add.
    for (const int bad : {-1, 11, 0x0302, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(BlendCodes::Factor(bad, BlendFactor::DstAlpha), BlendFactor::DstAlpha) << bad;
        EXPECT_EQ(BlendCodes::Operation(bad), BlendOperation::Add) << bad;
    }
    const std::array<BlendOperation, 5> operations{BlendOperation::Add, BlendOperation::Subtract,
                                                   BlendOperation::ReverseSubtract, BlendOperation::Min,
                                                   BlendOperation::Max};
    for (int code = 0; code < 5; ++code)
        EXPECT_EQ(BlendCodes::Operation(code), operations[static_cast<std::size_t>(code)]);
    // The arguments are source factor, destination factor and operation: 2 gives DstColor, 0 gives
    // Zero and 4 gives Max. They steer colour alone; the alpha factors stay One and
    // OneMinusSrcAlpha.
    const BlendState state = BlendCodes::FromCodes(2, 0, 4);
    EXPECT_EQ(state.srcColor, BlendFactor::DstColor);
    EXPECT_EQ(state.dstColor, BlendFactor::Zero);
    EXPECT_EQ(state.colorOperation, BlendOperation::Max);
    EXPECT_EQ(state.srcAlpha, BlendFactor::One);
    EXPECT_EQ(state.dstAlpha, BlendFactor::OneMinusSrcAlpha);
}

TEST_F(NullDeviceTest, MaterialStartsFromShaderDefaultsAndKeepsValuesAcrossShaders) {
    std::shared_ptr<Material> material = ImageMaterial();
    // Codes 5 and 10 are SrcAlpha and OneMinusSrcAlpha, and operation 0 is Add. Together they must
    // equal a default-constructed BlendState, as checked below.
    EXPECT_EQ(material->GetInt("_SrcBlend"), 5);
    EXPECT_EQ(material->GetInt("_DstBlend"), 10);
    EXPECT_EQ(material->GetInt("_BlendOp"), 0);
    EXPECT_EQ(material->GetColor(), Color::White());
    EXPECT_EQ(material->GetFloat("_Saturation"), 1.0f);
    EXPECT_EQ(material->Blend(), BlendState{});
    EXPECT_TRUE(material->HasProperty("_MainTex"));
    EXPECT_TRUE(material->HasProperty("_Saturation"));
    EXPECT_FALSE(material->HasProperty("_k"));

    // The Image shader does not declare _k, but the material stores the value all the same, ready
    // for a shader that does.
    material->SetFloat("_k", 0.25f);
    material->SetInt("_DstBlend", 1);
    material->EnableKeyword("BLEND_MULTIPLY");
    // Enabling a keyword twice keeps one entry, and a keyword unknown to the shader is kept too,
    // hence two in total.
    material->EnableKeyword("BLEND_MULTIPLY");
    material->EnableKeyword("NOT_IN_THE_SHADER");
    EXPECT_EQ(material->ShaderKeywords().size(), 2u);
    // Blend is worked out from the current property values, so writing code 1 to _DstBlend shows
    // up as One.
    EXPECT_EQ(material->Blend().dstColor, BlendFactor::One);

    // The copy has its own values and keywords; changes to it must not reach the original.
    Material copy(*material);
    copy.SetFloat("_k", 0.75f);
    copy.DisableKeyword("BLEND_MULTIPLY");
    EXPECT_EQ(material->GetFloat("_k"), 0.25f);
    EXPECT_TRUE(material->IsKeywordEnabled("BLEND_MULTIPLY"));
    EXPECT_FALSE(copy.IsKeywordEnabled("BLEND_MULTIPLY"));

    // HasProperty follows the current shader, so _Saturation disappears with the switch to Copy.
    // Stored values and keywords belong to the material and survive the switch.
    material->SetShader(G().Shaders().Find("Copy"));
    EXPECT_FALSE(material->HasProperty("_Saturation"));
    EXPECT_EQ(material->GetFloat("_k"), 0.25f);
    EXPECT_EQ(material->GetInt("_DstBlend"), 1);
    EXPECT_TRUE(material->IsKeywordEnabled("BLEND_MULTIPLY"));
}

// Converting a float outside the int range, or a NaN, is undefined behaviour in C++, so GetInt has
// to handle those values before it casts. Ordinary values are cut towards zero: 2.9 reads as 2 and
// -2.9 as -2.
TEST_F(NullDeviceTest, FloatsReadAsIntsSaturate) {
    std::shared_ptr<Material> material = ImageMaterial();
    const struct {
        float value;
        int expected;
    } rows[] = {{2.9f, 2},
                {-2.9f, -2},
                {1e20f, std::numeric_limits<int>::max()},
                {-1e20f, std::numeric_limits<int>::min()},
                {std::nanf(""), 0}};
    for (const auto& row : rows) {
        material->SetFloat("_SrcBlend", row.value);
        EXPECT_EQ(material->GetInt("_SrcBlend"), row.expected) << row.value;
    }
}

// A name may have folders separated by single slashes, and inner digits, underscores and hyphens.
// Empty parts, dots, spaces, backslashes and a part that starts with a hyphen are refused, and
// Find then returns null.
TEST_F(NullDeviceTest, ShaderNamesStayInsideOurFolder) {
    LogCapture log;
    for (const char* good : {"Image", "Copy", "Object_Transition/Blur2", "GL-Transitions/SimpleZoom"}) {
        EXPECT_TRUE(ShaderLibrary::IsValidName(good)) << good;
    }
    for (const char* bad :
         {"", "../Image", "/etc/passwd", "a//b", "a/", "/a", "Image.frag", "a b", "a\\b", "-a", "a/-b"}) {
        EXPECT_FALSE(ShaderLibrary::IsValidName(bad)) << bad;
        EXPECT_EQ(G().Shaders().Find(bad), nullptr) << bad;
    }
    EXPECT_EQ(G().CreateMaterial("NoSuchShader"), nullptr);
    // The second request for the same missing shader also returns null but adds no log entry. The
    // count of one shows too that the malformed names above were not reported as "not found".
    EXPECT_EQ(G().CreateMaterial("NoSuchShader"), nullptr);
    EXPECT_EQ(CountContaining(log, "not found"), 1u);
    EXPECT_NE(G().CreateMaterial("Image"), nullptr);
}

TEST_F(NullDeviceTest, TemporaryPoolReusesBySizeAndFormat) {
    auto a = RenderTexture::GetTemporary(32, 16);
    // A released texture goes back to the pool, and the next request with equal size and format
    // gets the same object.
    RenderTexture::ReleaseTemporary(a);
    auto again = RenderTexture::GetTemporary(32, 16);
    EXPECT_EQ(again, a);
    auto half = RenderTexture::GetTemporary(32, 16, TextureFormat::RGBAHalf);
    EXPECT_NE(half, a);
    EXPECT_EQ(half->Format(), TextureFormat::RGBAHalf);
    // An oversized request is cut down to MaxSize, whereas a zero size throws.
    auto huge = RenderTexture::GetTemporary(100000, 8);
    EXPECT_EQ(huge->Width(), RenderTexturePool::MaxSize);
    EXPECT_THROW(RenderTexture::GetTemporary(0, 8), std::invalid_argument);
    // The three on loan are again, half and huge. The request that threw must not be counted.
    EXPECT_EQ(G().Temporaries().LentCount(), 3u);
    // A texture the pool did not lend, or null, is ignored on release and so does not enter the
    // free list.
    RenderTexture::ReleaseTemporary(RenderTexture::Create(8, 8));
    RenderTexture::ReleaseTemporary(nullptr);
    EXPECT_EQ(G().Temporaries().FreeCount(), 0u);
    // Widths 1 to 20 are all different, so no request can reuse an earlier texture and the free
    // list would grow to 20 without its limit.
    for (int i = 0; i < 20; ++i) RenderTexture::ReleaseTemporary(RenderTexture::GetTemporary(i + 1, 4));
    EXPECT_EQ(G().Temporaries().FreeCount(), RenderTexturePool::KeptFree);
}

TEST_F(NullDeviceTest, BadTextureAndMeshInputIsRefused) {
    // A 4 × 4 texture of four bytes per texel needs 64 bytes; this is 63.
    const std::vector<std::uint8_t> bytes(4 * 4 * 4 - 1);
    EXPECT_THROW(Texture2D::Create(4, 4, bytes), std::invalid_argument);
    // Zero width needs zero bytes, so the empty data matches in length and the size itself is what
    // must be refused.
    EXPECT_THROW(Texture2D::Create(0, 4, {}), std::invalid_argument);
    EXPECT_THROW(Texture2D::Create(Texture::MaxSize + 1, 1, {}), std::invalid_argument);
    EXPECT_THROW(RenderTexture::Create(-3, 4), std::invalid_argument);

    LogCapture log;
    auto mesh = Mesh::Create();
    const std::array<Vector3, 3> positions{{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}};
    // Three vertices allow indices 0 to 2, so index 3 points past the end. Upload then returns 0
    // and logs that the mesh is not drawn.
    const std::array<std::uint32_t, 3> outside{0, 1, 3};
    mesh->SetVertices(positions);
    mesh->SetTriangles(outside);
    EXPECT_EQ(mesh->Upload(), 0u);
    EXPECT_EQ(CountContaining(log, "not drawn"), 1u);
    const std::array<std::uint32_t, 3> inside{0, 1, 2};
    // The refusal does not stick: the same mesh uploads once its indices are valid.
    mesh->SetTriangles(inside);
    EXPECT_NE(mesh->Upload(), 0u);
}

}  // namespace
}  // namespace Quillane::Host::Testing
