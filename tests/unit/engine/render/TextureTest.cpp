#include <gtest/gtest.h>

#include "engine/render/GpuHandle.h"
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
