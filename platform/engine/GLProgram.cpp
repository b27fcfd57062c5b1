/*
 * Compiles and links shader pairs, sets their uniforms, and derives from a suitable program a
 * variant that chooses among four textures by a vertex attribute. The order is init, link,
 * updateUniforms: link needs the compiled shaders, and updateUniforms reads the locations that
 * link collected. The create functions run all three and return null when init or link fails. When
 * nothing is drawn, empty sources are still refused and the flags still set, but no shader is
 * built and uniform locations read as -1.
 */
#include "engine/GLProgram.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLStateCache.h"
#include "engine/Log.h"

namespace cocos2d {

const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST = "ShaderPositionTextureColorAlphaTest";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV = "ShaderPositionTextureColorAlphaTest_NoMV";
const char* GLProgram::SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
const char* GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP = "ShaderPositionColor_noMVP";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE = "ShaderPositionTexture";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_U_COLOR = "ShaderPositionTexture_uColor";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_A8_COLOR = "ShaderPositionTextureA8Color";
const char* GLProgram::SHADER_NAME_POSITION_U_COLOR = "ShaderPosition_uColor";
const char* GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR = "ShaderPositionLengthTextureColor";
const char* GLProgram::SHADER_NAME_LABEL_NORMAL = "ShaderLabelNormal";
const char* GLProgram::SHADER_NAME_LABEL_OUTLINE = "ShaderLabelOutline";
const char* GLProgram::SHADER_FOR_ANDROID = "for_android";

const char* GLProgram::UNIFORM_NAME_P_MATRIX = "CC_PMatrix";
const char* GLProgram::UNIFORM_NAME_MV_MATRIX = "CC_MVMatrix";
const char* GLProgram::UNIFORM_NAME_MVP_MATRIX = "CC_MVPMatrix";
const char* GLProgram::UNIFORM_NAME_SAMPLER0 = "CC_Texture0";
const char* GLProgram::UNIFORM_NAME_SAMPLER1 = "CC_Texture1";
const char* GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE = "CC_alpha_value";
const char* GLProgram::ATTRIBUTE_NAME_POSITION = "a_position";
const char* GLProgram::ATTRIBUTE_NAME_COLOR = "a_color";
const char* GLProgram::ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
const char* GLProgram::ATTRIBUTE_NAME_TEX_SLOT = "a_texSlot";

namespace {
// Takes the alpha from the red channel of the second texture. The shader it is put into must
// already have col and v_texCoord.
const char* kAlphaStep = "vec4 alp = texture2D(CC_Texture1, v_texCoord);\n\tcol.a=alp.r;\n";

// Fragment shaders have no default float precision, so the header sets one before its uniforms.
const char* kHeader =
    "#ifdef GL_ES\nprecision highp float;\n#endif\n"
    "uniform mat4 CC_PMatrix;\nuniform mat4 CC_MVMatrix;\nuniform mat4 CC_MVPMatrix;\n"
    "uniform vec4 CC_Time;\nuniform vec4 CC_SinTime;\nuniform vec4 CC_CosTime;\nuniform vec4 CC_Random01;\n"
    "uniform sampler2D CC_Texture0;\nuniform sampler2D CC_Texture1;\nuniform sampler2D CC_Texture2;\n"
    "uniform sampler2D CC_Texture3;\n//CC INCLUDES END\n\n";
// The same text goes into both shaders, so the type and precision of the varying agree between the
// stages.
const char* kSlotVarying =
    "\n#ifdef GL_ES\nvarying mediump float v_texSlot;\n#else\nvarying float v_texSlot;\n#endif\n";
// A macro, not a function: the coordinate keeps the precision it has where it is sampled.
const char* kSlotSample =
    "#define CC_SLOT_TEXTURE(uv) (v_texSlot < 0.5 ? texture2D(CC_Texture0, uv) : v_texSlot < 1.5 ? "
    "texture2D(CC_Texture1, uv) : v_texSlot < 2.5 ? texture2D(CC_Texture2, uv) : texture2D(CC_Texture3, uv))\n";

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The sources of the slot variant of a program; false when the program samples anything but
// CC_Texture0, or samples it other than by texture2D(CC_Texture0, ...).
bool slotSources(const std::string& vertex, const std::string& fragment, std::string* vertexOut,
                 std::string* fragmentOut) {
    // Only fragment sampling is rewritten, so a vertex shader that names one of these samplers
    // rules the variant out.
    if (vertex.find("CC_Texture") != std::string::npos) return false;
    // The slots need these three samplers for themselves, so a shader that already uses one cannot
    // take part.
    for (const char* other : {"CC_Texture1", "CC_Texture2", "CC_Texture3"})
        if (fragment.find(other) != std::string::npos) return false;
    static const std::string kSampler = "CC_Texture0";
    static const std::string kSample = "texture2D";
    std::string f;
    // Everything in fragment before this index has been copied to f or replaced.
    size_t copied = 0;
    size_t samples = 0;
    for (size_t at = fragment.find(kSampler); at != std::string::npos; at = fragment.find(kSampler, at + 1)) {
        // From the sampler's name the scan goes back over blanks to the parenthesis and the call's
        // name, then forward to the comma. "texture2D ( CC_Texture0 , uv)" passes; a sampler
        // handed to a helper function, or declared in the source, does not.
        size_t open = at;
        while (open > 0 && isSpace(fragment[open - 1])) --open;
        if (open == 0 || fragment[open - 1] != '(') return false;
        size_t call = open - 1;
        while (call > 0 && isSpace(fragment[call - 1])) --call;
        if (call < kSample.size() || fragment.compare(call - kSample.size(), kSample.size(), kSample) != 0) return false;
        call -= kSample.size();
        size_t comma = at + kSampler.size();
        while (comma < fragment.size() && isSpace(fragment[comma])) ++comma;
        if (comma >= fragment.size() || fragment[comma] != ',') return false;
        // Replaces the call up to and including the comma and leaves the coordinate with its
        // closing parenthesis: "texture2D(CC_Texture0, uv)" becomes "CC_SLOT_TEXTURE( uv)".
        f.append(fragment, copied, call - copied).append("CC_SLOT_TEXTURE(");
        copied = comma + 1;
        ++samples;
    }
    if (samples == 0) return false;
    // Carries over the rest of the source after the last replaced call.
    f.append(fragment, copied, std::string::npos);
    const size_t fragmentMain = f.find("void main");
    const size_t vertexMain = vertex.find("void main");
    if (fragmentMain == std::string::npos || vertexMain == std::string::npos) return false;
    const size_t body = vertex.find('{', vertexMain);
    if (body == std::string::npos) return false;
    f.insert(fragmentMain, std::string(kSlotVarying) + kSlotSample);
    std::string v = vertex;
    // The later position is edited first, because inserting the declarations at vertexMain would
    // shift body. The assignment becomes the first statement of main.
    v.insert(body + 1, " v_texSlot = a_texSlot; ");
    v.insert(vertexMain, std::string("\nattribute float a_texSlot;") + kSlotVarying);
    *vertexOut = std::move(v);
    *fragmentOut = std::move(f);
    return true;
}
}  // namespace

std::string __stringReplace(const std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so the loop below would not end.
    if (from.empty()) return text;
    std::string out = text;
    size_t pos = 0;
    while ((pos = out.find(from, pos)) != std::string::npos) {
        out.replace(pos, from.size(), to);
        // Steps over the inserted text, so a replacement that contains the pattern is not replaced
        // again: "a" to "aa" turns "aba" into "aabaa".
        pos += to.size();
    }
    return out;
}

GLProgram* GLProgram::createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray) {
    auto* program = new GLProgram();
    // The && keeps link from running after a failed init. The program joins the autorelease pool
    // only on success, so a failed one is deleted directly.
    if (program->initWithByteArrays(vShaderByteArray, fShaderByteArray) && program->link()) {
        program->updateUniforms();
        program->autorelease();
        return program;
    }
    delete program;
    return nullptr;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vShaderFilename, const std::string& fShaderFilename) {
    auto* program = new GLProgram();
    if (program->initWithFilenames(vShaderFilename, fShaderFilename) && program->link()) {
        program->updateUniforms();
        program->autorelease();
        return program;
    }
    delete program;
    return nullptr;
}

GLProgram::~GLProgram() {
    // Done before the drawing check, since a variant can exist when nothing is drawn, while GL
    // objects do not.
    if (slotVariant_) slotVariant_->release();
    if (!GL::isDrawing()) return;
    if (vertShader_) glDeleteShader(vertShader_);
    if (fragShader_) glDeleteShader(fragShader_);
    GL::deleteProgram(program_);
}

bool GLProgram::initWithFilenames(const std::string& vShaderFilename, const std::string& fShaderFilename) {
    FileUtils* files = FileUtils::getInstance();
    // A file that is not found reads as an empty string, which initWithByteArrays then reports as
    // an empty source.
    const std::string v = files->getStringFromFile(files->fullPathForFilename(vShaderFilename));
    const std::string f = files->getStringFromFile(files->fullPathForFilename(fShaderFilename));
    return initWithByteArrays(v.c_str(), f.c_str());
}

// Leaves the new shader's name in *shader. On failure it keeps the compiler's message and the
// stage at fault, and sets the name to 0 so that the destructor does not delete it a second time.
bool GLProgram::compileShader(unsigned int* shader, unsigned int type, const std::string& source) {
    // The source can use the header's uniforms without declaring them. Line numbers in compile
    // messages count from the top of the header.
    const std::string full = std::string(kHeader) + source;
    const GLchar* text = full.c_str();
    *shader = glCreateShader(type);
    glShaderSource(*shader, 1, &text, nullptr);
    glCompileShader(*shader);
    GLint ok = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &ok);
    if (ok) return true;
    GLint length = 0;
    glGetShaderiv(*shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte, so the buffer is a terminated string even when the driver has no
    // message. link does the same.
    std::vector<char> message(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(*shader, static_cast<GLsizei>(message.size()), nullptr, message.data());
    errorLog_ = message.data();
    fault_ = type == GL_VERTEX_SHADER ? Fault::VertexCompile : Fault::FragmentCompile;
    log("GLProgram: %s shader does not compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
        errorLog_.c_str());
    glDeleteShader(*shader);
    *shader = 0;
    return false;
}

bool GLProgram::initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray, bool alphaVariant) {
    vertexSource_ = vShaderByteArray ? vShaderByteArray : "";
    // The marker is not GLSL and must not reach the compiler, so without alphaVariant it is
    // replaced by nothing.
    fragmentSource_ = __stringReplace(fShaderByteArray ? fShaderByteArray : "", "[COMMON_EXCUSE]",
                                      alphaVariant ? kAlphaStep : "");
    compiled_ = false;
    std::string slotVertex, slotFragment;
    // Only the yes or no is kept; getTextureSlotVariant builds the two sources again when the
    // variant is asked for.
    takesSlots_ = slotSources(vertexSource_, fragmentSource_, &slotVertex, &slotFragment);
    if (vertexSource_.empty() || fragmentSource_.empty()) {
        errorLog_ = "empty shader source";
        fault_ = Fault::EmptySource;
        log("GLProgram: empty shader source; the program draws nothing");
        return false;
    }
    // Without drawing the program counts as compiled, so link and the create functions go on as
    // usual.
    if (!GL::isDrawing()) {
        compiled_ = true;
        return true;
    }
    if (!program_) program_ = glCreateProgram();
    if (!compileShader(&vertShader_, GL_VERTEX_SHADER, vertexSource_)) return false;
    if (!compileShader(&fragShader_, GL_FRAGMENT_SHADER, fragmentSource_)) return false;
    glAttachShader(program_, vertShader_);
    glAttachShader(program_, fragShader_);
    compiled_ = true;
    return true;
}

bool GLProgram::link() {
    if (!compiled_) {
        log("GLProgram: link without compiled shaders; the program draws nothing");
        return false;
    }
    if (!GL::isDrawing()) {
        linked_ = true;
        return true;
    }
    // Bound locations take effect only at linking, so these calls must come before glLinkProgram.
    // The fixed indices let the same vertex layout serve any program linked here.
    glBindAttribLocation(program_, VERTEX_ATTRIB_POSITION, ATTRIBUTE_NAME_POSITION);
    glBindAttribLocation(program_, VERTEX_ATTRIB_COLOR, ATTRIBUTE_NAME_COLOR);
    glBindAttribLocation(program_, VERTEX_ATTRIB_TEX_COORD, ATTRIBUTE_NAME_TEX_COORD);
    glBindAttribLocation(program_, VERTEX_ATTRIB_TEX_SLOT, ATTRIBUTE_NAME_TEX_SLOT);
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> message(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program_, static_cast<GLsizei>(message.size()), nullptr, message.data());
        errorLog_ = message.data();
        fault_ = Fault::Link;
        log("GLProgram: program does not link: %s", errorLog_.c_str());
        return false;
    }
    linked_ = true;
    // Locations belong to one link result, so those of an earlier link are dropped.
    uniformLocations_.clear();
    // Only active uniforms are listed. One that the shaders declare but do not use may be missing
    // here, and is then looked up as -1.
    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, static_cast<GLuint>(i), sizeof(name), nullptr, &size, &type, name);
        std::string key = name;
        // GL reports an array under the name of its first element. The key drops the index, so
        // "lights[0]" is found as "lights", while the location is asked for with the full name.
        const size_t bracket = key.find('[');
        if (bracket != std::string::npos) key.erase(bracket);
        uniformLocations_[key] = glGetUniformLocation(program_, name);
    }
    return true;
}

// Builds the variant at the first request after linking and returns the same pointer from then on.
// The variant has none of its own, because its macro names CC_Texture1 and slotSources refuses
// that.
GLProgram* GLProgram::getTextureSlotVariant() {
    if (!takesSlots_ || !linked_) return nullptr;
    // The flag also makes a failure final: later calls return null at once instead of compiling
    // and logging again.
    if (slotVariantTried_) return slotVariant_;
    slotVariantTried_ = true;
    std::string vertex, fragment;
    if (!slotSources(vertexSource_, fragmentSource_, &vertex, &fragment)) return nullptr;
    auto* variant = new GLProgram();
    if (variant->initWithByteArrays(vertex.c_str(), fragment.c_str()) && variant->link()) {
        variant->updateUniforms();
        // Not autoreleased: the reference from new is kept until the destructor releases it.
        slotVariant_ = variant;
    } else {
        log("GLProgram: the slot variant does not build; its textures are drawn a call each");
        variant->release();
    }
    return slotVariant_;
}

void GLProgram::updateUniforms() {
    // Looked up once so that setting the matrices needs no search by name. A matrix the shader
    // does not use gives -1 and is skipped later.
    builtinP_ = getUniformLocation(UNIFORM_NAME_P_MATRIX);
    builtinMV_ = getUniformLocation(UNIFORM_NAME_MV_MATRIX);
    builtinMVP_ = getUniformLocation(UNIFORM_NAME_MVP_MATRIX);
    if (!linked_ || !GL::isDrawing()) return;
    use();
    const char* samplers[] = {"CC_Texture0", "CC_Texture1", "CC_Texture2", "CC_Texture3"};
    // Ties CC_Texture0 to texture unit 0, CC_Texture1 to unit 1 and so on. The program keeps these
    // values, so once after linking is enough; a sampler the shader lacks has location -1 and is
    // ignored by the setter.
    for (int i = 0; i < 4; ++i) setUniformLocationWith1i(getUniformLocation(samplers[i]), i);
}

void GLProgram::use() {
    GL::useProgram(program_);
}

void GLProgram::setUniformsForBuiltins() {
    // With an identity model view, the combined matrix is just the projection.
    setUniformsForBuiltins(Mat4::IDENTITY);
}

void GLProgram::setUniformsForBuiltins(const Mat4& modelView) {
    if (!linked_ || !GL::isDrawing()) return;
    const Mat4& projection = Director::getInstance()->getProjectionMatrix();
    if (builtinP_ >= 0) setUniformLocationWithMatrix4fv(builtinP_, projection.m, 1);
    if (builtinMV_ >= 0) setUniformLocationWithMatrix4fv(builtinMV_, modelView.m, 1);
    if (builtinMVP_ >= 0) {
        // Multiplied only when the shader uses the combined matrix.
        const Mat4 mvp = projection * modelView;
        setUniformLocationWithMatrix4fv(builtinMVP_, mvp.m, 1);
    }
}

// As in GL, this has an effect only at the next link.
void GLProgram::bindAttribLocation(const std::string& attributeName, unsigned int index) const {
    if (GL::isDrawing() && program_) glBindAttribLocation(program_, index, attributeName.c_str());
}

int GLProgram::getAttribLocation(const std::string& attributeName) const {
    // The same value GL gives for an attribute that is not active, so callers need a single check.
    if (!GL::isDrawing() || !program_) return -1;
    return glGetAttribLocation(program_, attributeName.c_str());
}

int GLProgram::getUniformLocation(const std::string& name) const {
    // Reads the table that link filled and does not ask GL. Arrays are found only by their bare
    // name, without an index.
    auto it = uniformLocations_.find(name);
    return it == uniformLocations_.end() ? -1 : it->second;
}

void GLProgram::setUniformLocationWith1i(int location, int i1) {
    // A negative location is ignored, so a caller may set a uniform the shader lacks without
    // checking first. The other setters rely on the same rule.
    if (location < 0 || !GL::isDrawing()) return;
    // glUniform calls write to the program in use, so this one must be made current first;
    // otherwise the value would go to another program.
    use();
    glUniform1i(location, i1);
}

void GLProgram::setUniformLocationWith1f(int location, float f1) {
    if (location < 0 || !GL::isDrawing()) return;
    use();
    glUniform1f(location, f1);
}

void GLProgram::setUniformLocationWith2f(int location, float f1, float f2) {
    if (location < 0 || !GL::isDrawing()) return;
    use();
    glUniform2f(location, f1, f2);
}

void GLProgram::setUniformLocationWith3f(int location, float f1, float f2, float f3) {
    if (location < 0 || !GL::isDrawing()) return;
    use();
    glUniform3f(location, f1, f2, f3);
}

void GLProgram::setUniformLocationWith4f(int location, float f1, float f2, float f3, float f4) {
    if (location < 0 || !GL::isDrawing()) return;
    use();
    glUniform4f(location, f1, f2, f3, f4);
}

void GLProgram::setUniformLocationWithMatrix4fv(int location, const float* matrixArray,
                                                unsigned int numberOfMatrices) {
    if (location < 0 || !GL::isDrawing()) return;
    use();
    // ES 2 does not allow transposing here, so the array must hold 16 floats per matrix in column
    // order.
    glUniformMatrix4fv(location, static_cast<GLsizei>(numberOfMatrices), GL_FALSE, matrixArray);
}

}  // namespace cocos2d
