#pragma once

// The standard shaders' sources, without the common header that GLProgram puts in front.
// Five fragment shaders carry the marker "[COMMON_EXCUSE]" right after the texture sample into
// `col`; GLProgram replaces it by the alpha-texture step for the "for_android" variants.
namespace cocos2d {

extern const char* ccPositionTextureColor_vert;
extern const char* ccPositionTextureColor_noMVP_vert;
extern const char* ccPositionTextureColor_frag;
extern const char* ccPositionTextureColor_noMVP_frag;
extern const char* ccPositionTextureColorAlphaTest_frag;
extern const char* ccPositionColor_vert;
extern const char* ccPositionColor_noMVP_vert;
extern const char* ccPositionColor_frag;
extern const char* ccPositionTexture_vert;
extern const char* ccPositionTexture_frag;
extern const char* ccPositionTexture_uColor_vert;
extern const char* ccPositionTexture_uColor_frag;
extern const char* ccPositionTextureA8Color_vert;
extern const char* ccPositionTextureA8Color_frag;
extern const char* ccPosition_uColor_vert;
extern const char* ccPosition_uColor_frag;
extern const char* ccPositionColorLengthTexture_vert;
extern const char* ccPositionColorLengthTexture_frag;

}  // namespace cocos2d
