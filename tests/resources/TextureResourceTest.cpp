/*
 * Checks how TextureResource turns picture files into textures, from a provider's bytes to the
 * pixels on the device. The fixture writes good and damaged pictures to a temporary folder,
 * installs graphics on a null device and makes a file provider current. Most tests then go through
 * LoadOnce, which insists on one callback per load, whatever the provider does. The pixel test at
 * the end stands apart, because reading colours back needs a device that really draws.
 */
#include "resources/TextureResource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/ScopedContext.h"
#include "host/graphics/GlesDevice.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/GraphicsError.h"
#include "host/graphics/NullDevice.h"
#include "resources/ResourceSet.h"
#include "resources/providers/FileResProvider.h"
#include "resources/providers/ResProviders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempDir.h"

namespace Quillane::Player {
namespace {

using Testing::Bytes;
using Testing::PictureFiles;
using Texture = TextureResource::Texture;

// Top row red, bottom row blue, in RGBA.
Bytes RedOverBlue(int width, int height) {
    Bytes rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division puts the middle row of an odd height in the blue part: with 3 rows,
            // only row 0 is red. A picture one row high is all blue.
            const bool top = y < height / 2;
            rgba.insert(rgba.end(), {std::uint8_t(top ? 255 : 0), 0, std::uint8_t(top ? 0 : 255), 255});
        }
    }
    return rgba;
}

Bytes Png(std::uint32_t width, std::uint32_t height) {
    PictureFiles::Png png{width, height, 6, 8, false, {}, {}, {}};
    const Bytes rgba = RedOverBlue(static_cast<int>(width), static_cast<int>(height));
    for (std::uint32_t y = 0; y < height; ++y) {
        // Row y covers the bytes from y * width * 4 up to the start of the next row. At a width of
        // 5, row 1 is bytes 20 to 39.
        png.rows.emplace_back(rgba.begin() + y * width * 4, rgba.begin() + (y + 1) * width * 4);
    }
    return PictureFiles::WritePng(png);
}

Bytes Jpeg(int width, int height) {
    PictureFiles::Jpeg jpeg{width, height, 3, false, {}};
    const Bytes rgba = RedOverBlue(width, height);
    // Takes three of each four bytes, since the JPEG samples carry no alpha.
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        jpeg.samples.insert(jpeg.samples.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    return PictureFiles::WriteJpeg(jpeg);
}

Bytes Bmp(int width, int height) {
    return PictureFiles::WriteBmp({width, height, 24, false, 40, RedOverBlue(width, height)});
}

// Completions of LoadDataImplementation, by name: the bytes it answers with, whether it
// raises, answers twice, or holds the answer back until Flush.
class ScriptedProvider : public ResProvider {
public:
    enum class Mode { Answer, Raise, AnswerTwice, Hold };

    Mode mode = Mode::Answer;
    Bytes bytes;

    void LoadDataImplementation(const std::string&, BytesCallback onLoaded) override {
        switch (mode) {
            case Mode::Answer: onLoaded(bytes); break;
            case Mode::Raise: throw std::runtime_error("disk on fire");
            case Mode::AnswerTwice:
                onLoaded(bytes);
                // An empty answer after a good one: if it were passed on, the caller would be
                // called twice and lose its texture.
                onLoaded(std::nullopt);
                break;
            case Mode::Hold: held_.push_back(std::move(onLoaded)); break;
        }
    }
    void Flush() {
        // Answers with the bytes set at the time of the flush, not those at the time of the
        // request.
        for (BytesCallback& callback : held_) callback(bytes);
        held_.clear();
    }

private:
    std::vector<BytesCallback> held_;
};

class TextureResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Graphics::Install(context.Get(), std::make_shared<Host::NullDevice>(), 16, 16);
        Write("images/a.png", Png(5, 3));
        Write("images/b.jpg", Jpeg(16, 8));
        Write("c.bmp", Bmp(3, 2));
        // A JPEG under a PNG name, which can only load if the format is taken from the content and
        // not from the extension.
        Write("named-png.png", Jpeg(8, 16));
        const Bytes png = Png(6, 6);
        Write("broken.png", Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)));
        // A PNG starts with an 8-byte signature, then 4 bytes of chunk length and 4 of chunk type.
        // Fifteen bytes end inside that type, before the width and height.
        Write("tiny.png", Bytes(png.begin(), png.begin() + 15));
        Write("text.png", Bytes(40, 'x'));
        // One pixel over the largest width. The file itself is complete, so its size is the reason
        // for getting no texture.
        Write("wide.png", Png(Host::Texture::MaxSize + 1, 1));
        provider = std::make_shared<FileResProvider>(temp.Path());
        ResProviders::SetCurrent(provider);
    }
    void TearDown() override { ResProviders::Reset(); }

    void Write(const std::string& name, const Bytes& bytes) {
        const std::filesystem::path path = temp.Path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The static loader's result; it must have called back exactly once.
    Texture LoadOnce(const std::string& name, ResProvider* through = nullptr) {
        int calls = 0;
        Texture got;
        TextureResource::Load(
            name,
            [&](Texture texture) {
                ++calls;
                got = std::move(texture);
            },
            through);
        // Checked straight after Load returns, so this helper suits providers that answer within
        // the call. The check does not abort, and the caller still gets the result.
        EXPECT_EQ(calls, 1) << name;
        return got;
    }

    Host::ScopedContext context;
    Testing::TempDir temp;
    std::shared_ptr<FileResProvider> provider;
};

TEST_F(TextureResourceTest, FilesGiveTexturesNamedAfterTheResourceOrNone) {
    struct Case {
        std::string name;
        int width;  // 0: none
        int height;
    };
    const Case cases[] = {
        {"images/a.png", 5, 3}, {"images/b.jpg", 16, 8},  {"c.bmp", 3, 2},    {"named-png.png", 8, 16},
        {"missing.png", 0, 0},  {"broken.png", 0, 0},     {"tiny.png", 0, 0}, {"text.png", 0, 0},
        {"wide.png", 0, 0},     {"../outside.png", 0, 0}, {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs each file without a provider argument, which leaves the current provider to serve
        // it, and with the same provider passed in. Both ways must agree.
        for (ResProvider* through :
             {static_cast<ResProvider*>(nullptr), static_cast<ResProvider*>(provider.get())}) {
            const Texture texture = LoadOnce(c.name, through);
            ASSERT_EQ(texture != nullptr, c.width > 0);
            if (!texture) continue;
            EXPECT_EQ(texture->Width(), c.width);
            EXPECT_EQ(texture->Height(), c.height);
            EXPECT_EQ(texture->Name(), c.name);
        }
    }
}

TEST_F(TextureResourceTest, TheResourceSlotCompletesOnceAndReleases) {
    for (const std::string name : {"images/a.png", "missing.png", "broken.png"}) {
        SCOPED_TRACE(name);
        TextureResource resource;
        int completions = 0;
        // The first name selects the file. The second has no effect on the result.
        resource.Load({name, "extra"}, [&] { ++completions; });
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(resource.Value != nullptr, name == "images/a.png");
        // Also runs on slots that got no texture, where the value simply stays empty.
        resource.Release();
        EXPECT_FALSE(resource.Value);
    }
    TextureResource unnamed;
    int completions = 0;
    // Without a name there is nothing to load, but the completion must still come, or a set
    // waiting for this slot would not finish.
    unnamed.Load({}, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(unnamed.Value);
}

TEST_F(TextureResourceTest, ProvidersThatMisbehaveStillCompleteOnce) {
    ScriptedProvider scripted;
    scripted.bytes = Png(2, 2);
    struct Case {
        std::string label;
        ScriptedProvider::Mode mode;
        bool texture;
    };
    const Case cases[] = {
        {"answers", ScriptedProvider::Mode::Answer, true},
        {"raises", ScriptedProvider::Mode::Raise, false},
        {"answers twice", ScriptedProvider::Mode::AnswerTwice, true},
    };
    for (const Case& c : cases) {
        Testing::LogCapture log;
        scripted.mode = c.mode;
        // LoadOnce checks the single callback. For the double answer, the texture from the first
        // one must survive the empty second one.
        EXPECT_EQ(LoadOnce("a.png", &scripted) != nullptr, c.texture) << c.label;
    }
    Testing::LogCapture log;
    scripted.mode = ScriptedProvider::Mode::Raise;
    LoadOnce("a.png", &scripted);
    EXPECT_EQ(log.Texts(Host::LogLevel::Warning),
              std::vector<std::string>{"texture a.png failed to load: disk on fire"});
}

TEST_F(TextureResourceTest, AnErrorOfTheCallerPassesThroughAfterOneCall) {
    int calls = 0;
    EXPECT_THROW(TextureResource::Load("images/a.png",
                                       [&](Texture) {
                                           ++calls;
                                           // An exception from the callback is not a failed load.
                                           // It must reach the caller, and the callback must not
                                           // be called again with an empty texture.
                                           throw std::logic_error("caller's own");
                                       }),
                 std::logic_error);
    EXPECT_EQ(calls, 1);
}

TEST_F(TextureResourceTest, LateAnswersFindTheHandleOrDropQuietly) {
    auto held = std::make_shared<ScriptedProvider>();
    held->mode = ScriptedProvider::Mode::Hold;
    held->bytes = Png(4, 4);
    ResProviders::SetCurrent(held);

    TextureResource kept;
    int completions = 0;
    kept.Load({"a.png"}, [&] { ++completions; });
    auto gone = std::make_unique<TextureResource>();
    gone->Load({"b.png"}, [&] { ADD_FAILURE() << "completion of a destroyed handle"; });
    // Destroyed while its answer is still held back, so the flush below calls into a load whose
    // handle has gone.
    gone.reset();
    EXPECT_EQ(completions, 0);
    // Answers both requests: the first fills the living handle, the second must find that its
    // handle is gone and do nothing.
    held->Flush();
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(kept.Value);
    EXPECT_EQ(kept.Value->Width(), 4);
}

TEST_F(TextureResourceTest, WithoutGraphicsThereIsNoTexture) {
    // A second context with no graphics installed. The provider is set again below, so the picture
    // can be read and only the texture cannot be made.
    Host::ScopedContext bare;
    ResProviders::SetCurrent(provider);
    Testing::LogCapture log;
    EXPECT_FALSE(LoadOnce("images/a.png"));
    EXPECT_EQ(log.Texts(Host::LogLevel::Warning).size(), 1u);
}

TEST_F(TextureResourceTest, BuiltInTexturesAreNotDestroyed) {
    Testing::LogCapture log;
    Texture white = Host::Graphics::Require().WhiteTexture();
    // The refusal leaves the caller's handle as it was and logs an error, unlike the loaded
    // texture below, whose handle is emptied.
    TextureResource::DestroyTexture(white);
    EXPECT_EQ(white, Host::Graphics::Require().WhiteTexture());
    EXPECT_EQ(log.Texts(Host::LogLevel::Error),
              std::vector<std::string>{"Tried to destroy built-in texture"});

    Texture none;
    // An empty handle is accepted without a message, which the final error count of 1 confirms.
    TextureResource::DestroyTexture(none);
    Texture loaded = LoadOnce("images/a.png");
    // Watches the texture without owning it, so expiry proves that it was really freed and not
    // just that the local handle was cleared.
    std::weak_ptr<Host::Texture2D> watch = loaded;
    TextureResource::DestroyTexture(loaded);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(log.Texts(Host::LogLevel::Error).size(), 1u);
}

TEST_F(TextureResourceTest, ThroughAResourceSet) {
    ResourceSet set;
    set.Add<TextureResource>({"images/a.png"});
    set.Add<TextureResource>({"missing.png"});
    int completions = 0;
    set.Load([&] { ++completions; });
    // The file that does not exist still counts as finished, so the set completes and reports its
    // absence through an empty fetch.
    EXPECT_EQ(completions, 1);
    const Texture a = set.Get<Texture>({"images/a.png"});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Name(), "images/a.png");
    EXPECT_FALSE(set.Get<Texture>({"missing.png"}));
    set.ReleaseAll();
}

TEST_F(TextureResourceTest, GetResolutionReadsHeaders) {
    int width = 0;
    int height = 0;
    EXPECT_TRUE(TextureResource::GetResolution(Png(7, 9), width, height));
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 9);
    EXPECT_TRUE(TextureResource::GetResolution(Jpeg(24, 16), width, height));
    EXPECT_EQ(width, 24);
    EXPECT_EQ(height, 16);
    // A BMP is refused here although it can be loaded as a texture. The width goes back to 0 and
    // does not keep the 24 of the JPEG before it.
    EXPECT_FALSE(TextureResource::GetResolution(Bmp(3, 3), width, height));
    EXPECT_EQ(width, 0);
}

// The pixels reach the device bottom row first.
TEST(TextureResourcePixelTest, TheTopRowOfTheFileIsTheTopOfTheTexture) {
    Host::ScopedContext context;
    try {
        // The null device used by the fixture is not enough here, because the test compares real
        // pixel colours.
        Host::Graphics::Install(context.Get(), Host::GlesDevice::CreateHeadless(), 16, 16);
    } catch (const Host::GraphicsError& error) {
        FAIL() << "The headless OpenGL ES device did not start: " << error.what();
    }
    // The JPEG is 16 pixels high, so its colour change at row 8 falls on the edge of an 8-pixel
    // block and the corner pixels stay clear of it.
    for (const Bytes& file : {Png(4, 4), Jpeg(16, 16), Bmp(4, 4)}) {
        const Texture texture = TextureResource::DecodeTexture(file, "t");
        ASSERT_TRUE(texture);
        const std::vector<Host::Color> pixels = texture->ReadPixels();
        // Pixels are read back from the bottom row up, so the first one belongs to the last row of
        // the file and has to be blue.
        const Host::Color bottom = pixels.front();
        const Host::Color top = pixels.back();
        // The limits leave room for the small colour errors of JPEG while still telling red from
        // blue.
        EXPECT_GT(bottom.b, 0.8f);
        EXPECT_LT(bottom.r, 0.2f);
        EXPECT_GT(top.r, 0.8f);
        EXPECT_LT(top.b, 0.2f);
    }
}

}  // namespace
}  // namespace Quillane::Player
