/*
 * Holds the GLSL text of vertex and fragment shaders that are used in pairs, linked by varyings of
 * the same name: a varying renamed in one half must be renamed in the other. The CC_ matrices and
 * CC_Texture0 are used but not declared here, so the text compiles only behind the common header.
 * Some names are aliases that point to another shader's text.
 */
#include "engine/ShaderSources.h"

namespace cocos2d {

// GL ES gives fragment shaders no default float precision, so unqualified floats need this line
// there. The newlines matter, since a preprocessor directive must stand on a line of its own.
#define CC_FRAG_PRECISION "#ifdef GL_ES\nprecision lowp float;\n#endif\n"

const char* ccPositionTextureColor_vert =
    "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nattribute vec4 a_color;\n"
    "#ifdef GL_ES\nvarying lowp vec4 v_fragmentColor;\nvarying mediump vec2 v_texCoord;\n#else\n"
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n#endif\n"
    "void main() { gl_Position = CC_MVPMatrix * a_position; v_fragmentColor = a_color; v_texCoord = a_texCoord; }\n";

// Applies the projection alone, so the vertices must already be in world space; model transforms
// are the caller's work.
const char* ccPositionTextureColor_noMVP_vert =
    "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nattribute vec4 a_color;\n"
    "#ifdef GL_ES\nvarying lowp vec4 v_fragmentColor;\nvarying mediump vec2 v_texCoord;\n#else\n"
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n#endif\n"
    "void main() { gl_Position = CC_PMatrix * a_position; v_fragmentColor = a_color; v_texCoord = a_texCoord; }\n";

// The marker stands between the sample and the output, so what replaces it can still change col.
// It is not GLSL and must be gone before compiling.
const char* ccPositionTextureColor_frag =
    CC_FRAG_PRECISION
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
    "void main() { vec4 col=texture2D(CC_Texture0, v_texCoord); [COMMON_EXCUSE] gl_FragColor = v_fragmentColor * col; }\n";

const char* ccPositionTextureColor_noMVP_frag = ccPositionTextureColor_frag;

// The test comes before the vertex colour is multiplied in, so fading a node does not change which
// pixels are dropped. A texel whose alpha equals CC_alpha_value is dropped too.
const char* ccPositionTextureColorAlphaTest_frag =
    CC_FRAG_PRECISION
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nuniform float CC_alpha_value;\n"
    "void main() { vec4 col=texture2D(CC_Texture0, v_texCoord); \n \n [COMMON_EXCUSE] if ( col.a <= CC_alpha_value ) "
    "discard; gl_FragColor = col * v_fragmentColor; }\n";

const char* ccPositionColor_vert =
    "attribute vec4 a_position;\nattribute vec4 a_color;\n"
    "#ifdef GL_ES\nvarying lowp vec4 v_fragmentColor;\n#else\nvarying vec4 v_fragmentColor;\n#endif\n"
    "void main() { gl_Position = CC_MVPMatrix * a_position; v_fragmentColor = a_color; }\n";

const char* ccPositionColor_noMVP_vert =
    "attribute vec4 a_position;\nattribute vec4 a_color;\n"
    "#ifdef GL_ES\nvarying lowp vec4 v_fragmentColor;\n#else\nvarying vec4 v_fragmentColor;\n#endif\n"
    "void main() { gl_Position = CC_PMatrix * a_position; v_fragmentColor = a_color; }\n";

const char* ccPositionColor_frag =
    CC_FRAG_PRECISION
    "varying vec4 v_fragmentColor;\nvoid main() { gl_FragColor = v_fragmentColor; }\n";

const char* ccPositionTexture_vert =
    "attribute vec4 a_position;\nattribute vec2 a_texCoord;\n"
    "#ifdef GL_ES\nvarying mediump vec2 v_texCoord;\n#else\nvarying vec2 v_texCoord;\n#endif\n"
    "void main() { gl_Position = CC_MVPMatrix * a_position; v_texCoord = a_texCoord; }\n";

const char* ccPositionTexture_frag =
    CC_FRAG_PRECISION
    "varying vec2 v_texCoord;\n"
    "void main() { vec4 col=texture2D(CC_Texture0, v_texCoord); [COMMON_EXCUSE] gl_FragColor = col; }\n";

const char* ccPositionTexture_uColor_vert = ccPositionTexture_vert;

// The tint scales all four channels separately: a u_color of (1, 1, 1, 0.5) halves alpha and
// leaves the colour as it is.
const char* ccPositionTexture_uColor_frag =
    CC_FRAG_PRECISION
    "uniform vec4 u_color;\nvarying vec2 v_texCoord;\n"
    "void main() { vec4 col=texture2D(CC_Texture0, v_texCoord); [COMMON_EXCUSE] gl_FragColor = col * u_color; }\n";

const char* ccPositionTextureA8Color_vert = ccPositionTextureColor_vert;

// Takes only alpha from the texture and the colour from the vertex: texture alpha 0.5 under vertex
// alpha 0.8 gives 0.4, with rgb not scaled by it.
const char* ccPositionTextureA8Color_frag =
    CC_FRAG_PRECISION
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
    "void main() { vec4 col=texture2D(CC_Texture0, v_texCoord); [COMMON_EXCUSE] gl_FragColor = vec4( "
    "v_fragmentColor.rgb, v_fragmentColor.a * col.a ); }\n";

const char* ccPosition_uColor_vert =
    "attribute vec4 a_position;\nuniform vec4 u_color;\nuniform float u_pointSize;\n"
    "#ifdef GL_ES\nvarying lowp vec4 v_fragmentColor;\n#else\nvarying vec4 v_fragmentColor;\n#endif\n"
    "void main() { gl_Position = CC_MVPMatrix * a_position; gl_PointSize = u_pointSize; v_fragmentColor = u_color; }\n";

const char* ccPosition_uColor_frag =
    CC_FRAG_PRECISION
    "varying vec4 v_fragmentColor;\nvoid main() { gl_FragColor = v_fragmentColor; }\n";

// Triangles whose texture coordinates measure the distance from a line or a dot's centre; a
// coordinate of length above 1 lies outside the shape.
const char* ccPositionColorLengthTexture_vert =
    "attribute mediump vec4 a_position;\nattribute mediump vec2 a_texCoord;\nattribute mediump vec4 a_color;\n"
    "varying mediump vec4 v_color;\nvarying mediump vec2 v_texcoord;\n"
    "void main() { v_color = vec4(a_color.rgb * a_color.a, a_color.a); v_texcoord = a_texCoord; "
    "gl_Position = CC_MVPMatrix * a_position; }\n";

// step gives 1 up to and including length 1 and 0 beyond: (0.6, 0.8) has length 1 and is drawn,
// (0.8, 0.8) has about 1.13 and comes out as transparent black. The edge is hard, without
// smoothing.
const char* ccPositionColorLengthTexture_frag =
    "#ifdef GL_ES\nprecision mediump float;\n#endif\n"
    "varying mediump vec4 v_color;\nvarying mediump vec2 v_texcoord;\n"
    "void main() { gl_FragColor = v_color * step(0.0, 1.0 - length(v_texcoord)); }\n";

}  // namespace cocos2d
