#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/GpuHandle.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace {

using engine::Texture;

TEST(TextureTest, PixelsRowsFromTheTopAndEveryChangeIsANewVersion) {
    // 2 x 2: red, green / blue, white
    auto t = Texture::FromPixels(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    EXPECT_EQ(t->GetPixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(t->GetPixel(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(t->GetPixel(0, 1), 0x0000FFFFu);
    EXPECT_EQ(t->GetPixel(2, 0), 0u);
    EXPECT_EQ(t->GetPixel(-1, 0), 0u);

    const uint64_t before = t->version();
    t->SetFilter(Texture::Filter::Linear);  // unchanged: no upload needed
    EXPECT_EQ(t->version(), before);
    t->SetFilter(Texture::Filter::Nearest);
    EXPECT_GT(t->version(), before);
    const uint64_t filtered = t->version();
    // too few pixels are padded with transparent black, never read past the end
    t->UpdatePixels(3, 1, {9, 9, 9, 9});
    EXPECT_GT(t->version(), filtered);
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->pixels().size(), 12u);
    EXPECT_EQ(t->GetPixel(0, 0), 0x09090909u);
    EXPECT_EQ(t->GetPixel(2, 0), 0u);
}

// Writing a block changes only those pixels, clipped to the picture, and the renderer is told the
// smallest rectangle around every block written since it last looked.
// What the renderer compares to know a picture unchanged is the resource and its version: one made
// where a freed one lay must not read as it, so no two ever share a version.
TEST(TextureTest, NoTwoTexturesOrMeshesEverShareAVersion) {
    std::vector<uint64_t> seen;
    for (int i = 0; i < 3; ++i) {
        auto texture = Texture::FromPixels(1, 1, {});
        seen.push_back(texture->version());
        seen.push_back(texture->contentVersion());
        engine::Mesh mesh;
        seen.push_back(mesh.version());
        mesh.MarkChanged();
        seen.push_back(mesh.version());
    }
    std::sort(seen.begin(), seen.end());
    // a fresh texture's content is its first version; every other number is new
    EXPECT_EQ(std::unique(seen.begin(), seen.end()) - seen.begin(), 9);
}

TEST(TextureTest, WrittenBlocksAreClippedAndGatheredIntoOneChangedRegion) {
    auto t = Texture::FromPixels(8, 8, {});
    const uint64_t version = t->version();
    EXPECT_TRUE(t->TakeChangedRegion().empty());
    const std::vector<uint8_t> block(3 * 2 * 4, 7);
    struct Write {
        int x, y;
        Texture::Region changed;  // all written since the last look
    };
    const Write writes[] = {
        {1, 1, {1, 1, 3, 2}},
        {6, 6, {6, 6, 2, 2}},      // clipped at the right and bottom edges
        {-2, -1, {0, 0, 1, 1}},    // clipped at the left and top
        {9, 0, {0, 0, 0, 0}},      // wholly outside: nothing
    };
    for (const Write& w : writes) {
        t->WritePixels(w.x, w.y, 3, 2, block.data());
        const Texture::Region r = t->TakeChangedRegion();
        EXPECT_EQ(std::vector<int>({w.changed.x, w.changed.y, w.changed.width, w.changed.height}),
                  std::vector<int>({r.x, r.y, r.width, r.height})) << w.x << "," << w.y;
    }
    EXPECT_EQ(t->GetPixel(1, 1), 0x07070707u);
    EXPECT_EQ(t->GetPixel(3, 2), 0x07070707u);
    EXPECT_EQ(t->GetPixel(4, 1), 0u);
    EXPECT_EQ(t->GetPixel(7, 7), 0x07070707u);
    // two blocks before a look: one region around both
    t->WritePixels(0, 0, 3, 2, block.data());
    t->WritePixels(5, 5, 3, 2, block.data());
    const Texture::Region both = t->TakeChangedRegion();
    EXPECT_EQ(std::vector<int>({0, 0, 8, 7}), std::vector<int>({both.x, both.y, both.width, both.height}));
    EXPECT_EQ(t->version(), version) << "no whole new picture to upload";
    const uint64_t content = t->contentVersion();
    t->WritePixels(9, 0, 3, 2, block.data());
    EXPECT_EQ(t->contentVersion(), content) << "a block wholly outside changes nothing";
    t->WritePixels(0, 0, 3, 2, block.data());
    EXPECT_NE(t->contentVersion(), content) << "but the pixels did change";
}

// A picture painted on its first read has its size at once, and whichever way it is first read
// (a pixel, the whole list, a block written over it) it holds what its painter gives, painted once.
TEST(TextureTest, APicturePaintedOnFirstReadIsPaintedOnceWhicheverWayItIsFirstRead) {
    const std::vector<uint8_t> red{255, 0, 0, 255, 255, 0, 0, 255};  // 2 x 1
    const uint8_t white[4] = {255, 255, 255, 255};
    struct FirstRead {
        const char* how;
        void (*read)(Texture&, const uint8_t* white);
        uint32_t left, right;  // the pixels afterwards
    };
    const FirstRead reads[] = {
        {"a pixel", [](Texture& t, const uint8_t*) { t.GetPixel(1, 0); }, 0xFF0000FFu, 0xFF0000FFu},
        {"the pixel list", [](Texture& t, const uint8_t*) { (void)t.pixels(); }, 0xFF0000FFu, 0xFF0000FFu},
        {"a block written over it", [](Texture& t, const uint8_t* w) { t.WritePixels(1, 0, 1, 1, w); }, 0xFF0000FFu, 0xFFFFFFFFu},
    };
    for (const FirstRead& first : reads) {
        SCOPED_TRACE(first.how);
        int painted = 0;
        auto t = Texture::PaintedOnFirstRead(2, 1, [&] {
            ++painted;
            return red;
        });
        EXPECT_EQ(t->width(), 2);
        EXPECT_EQ(t->height(), 1);
        EXPECT_EQ(painted, 0);
        const uint64_t version = t->version();
        first.read(*t, white);
        EXPECT_EQ(t->GetPixel(0, 0), first.left);
        EXPECT_EQ(t->GetPixel(1, 0), first.right);
        EXPECT_EQ(t->pixels().size(), 8u);
        EXPECT_EQ(painted, 1);
        EXPECT_EQ(t->version(), version) << "the first upload sends it anyway";
    }
    // a picture replaced before anyone looked is never painted
    int painted = 0;
    auto replaced = Texture::PaintedOnFirstRead(2, 1, [&] {
        ++painted;
        return red;
    });
    replaced->UpdatePixels(1, 1, {1, 2, 3, 4});
    EXPECT_EQ(replaced->GetPixel(0, 0), 0x01020304u);
    EXPECT_EQ(painted, 0);
}

TEST(TextureTest, ARenderTextureStartsTransparentAndKeepsWhatTheCameraDrew) {
    auto rt = engine::RenderTexture::Create(4, 4, 0);
    EXPECT_EQ(rt->width(), 4);
    EXPECT_EQ(rt->depth(), 0);
    EXPECT_EQ(rt->GetPixel(1, 1), 0u);
    EXPECT_EQ(rt->renderedCount(), 0);
    const uint64_t version = rt->version();
    rt->StoreRenderedPixels(std::vector<uint8_t>(64, 200));
    EXPECT_EQ(rt->renderedCount(), 1);
    EXPECT_EQ(rt->GetPixel(3, 3), 0xC8C8C8C8u);
    // the picture is already on the graphics card: no upload of the copy
    EXPECT_EQ(rt->version(), version);
}

TEST(GpuHandleTest, NamesOfAGoneContextAreNeverDeletedOrReused) {
    const uint32_t first = engine::gpu::BeginContext();
    engine::GpuHandle live;
    live.kind = engine::GpuHandle::TextureImage;
    live.context = first;
    live.ids[0] = 7;
    EXPECT_TRUE(live.IsLive());
    // a copy of a resource starts without the original's names
    engine::GpuHandle copy(live);
    EXPECT_FALSE(copy.IsLive());
    live.Release();
    EXPECT_FALSE(live.IsLive());
    const auto released = engine::gpu::TakeReleased();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].ids[0], 7u);
    EXPECT_TRUE(engine::gpu::TakeReleased().empty());

    engine::GpuHandle stale;
    stale.kind = engine::GpuHandle::MeshBuffers;
    stale.context = first;
    engine::gpu::EndContext();
    const uint32_t second = engine::gpu::BeginContext();
    EXPECT_NE(second, first);
    EXPECT_FALSE(stale.IsLive());  // uploaded again in the new context
    stale.Release();
    EXPECT_TRUE(engine::gpu::TakeReleased().empty());
    engine::gpu::EndContext();
}

}  // namespace
