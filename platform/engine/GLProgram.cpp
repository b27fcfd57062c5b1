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

namespace {
const char* kAlphaStep = "vec4 alp = texture2D(CC_Texture1, v_texCoord);\n\tcol.a=alp.r;\n";

// Fragment shaders have no default float precision, so the header sets one before its uniforms.
const char* kHeader =
    "#ifdef GL_ES\nprecision highp float;\n#endif\n"
    "uniform mat4 CC_PMatrix;\nuniform mat4 CC_MVMatrix;\nuniform mat4 CC_MVPMatrix;\n"
    "uniform vec4 CC_Time;\nuniform vec4 CC_SinTime;\nuniform vec4 CC_CosTime;\nuniform vec4 CC_Random01;\n"
    "uniform sampler2D CC_Texture0;\nuniform sampler2D CC_Texture1;\nuniform sampler2D CC_Texture2;\n"
    "uniform sampler2D CC_Texture3;\n//CC INCLUDES END\n\n";
}  // namespace

std::string __stringReplace(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::string out = text;
    size_t pos = 0;
    while ((pos = out.find(from, pos)) != std::string::npos) {
        out.replace(pos, from.size(), to);
        pos += to.size();
    }
    return out;
}

GLProgram* GLProgram::createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray) {
    auto* program = new GLProgram();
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
    if (!GL::isDrawing()) return;
    if (vertShader_) glDeleteShader(vertShader_);
    if (fragShader_) glDeleteShader(fragShader_);
    GL::deleteProgram(program_);
}

bool GLProgram::initWithFilenames(const std::string& vShaderFilename, const std::string& fShaderFilename) {
    FileUtils* files = FileUtils::getInstance();
    const std::string v = files->getStringFromFile(files->fullPathForFilename(vShaderFilename));
    const std::string f = files->getStringFromFile(files->fullPathForFilename(fShaderFilename));
    return initWithByteArrays(v.c_str(), f.c_str());
}

bool GLProgram::compileShader(unsigned int* shader, unsigned int type, const std::string& source) {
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
    fragmentSource_ = __stringReplace(fShaderByteArray ? fShaderByteArray : "", "[COMMON_EXCUSE]",
                                      alphaVariant ? kAlphaStep : "");
    compiled_ = false;
    if (vertexSource_.empty() || fragmentSource_.empty()) {
        errorLog_ = "empty shader source";
        fault_ = Fault::EmptySource;
        log("GLProgram: empty shader source; the program draws nothing");
        return false;
    }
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
    glBindAttribLocation(program_, VERTEX_ATTRIB_POSITION, ATTRIBUTE_NAME_POSITION);
    glBindAttribLocation(program_, VERTEX_ATTRIB_COLOR, ATTRIBUTE_NAME_COLOR);
    glBindAttribLocation(program_, VERTEX_ATTRIB_TEX_COORD, ATTRIBUTE_NAME_TEX_COORD);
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
    uniformLocations_.clear();
    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, static_cast<GLuint>(i), sizeof(name), nullptr, &size, &type, name);
        std::string key = name;
        const size_t bracket = key.find('[');
        if (bracket != std::string::npos) key.erase(bracket);
        uniformLocations_[key] = glGetUniformLocation(program_, name);
    }
    return true;
}

void GLProgram::updateUniforms() {
    builtinP_ = getUniformLocation(UNIFORM_NAME_P_MATRIX);
    builtinMV_ = getUniformLocation(UNIFORM_NAME_MV_MATRIX);
    builtinMVP_ = getUniformLocation(UNIFORM_NAME_MVP_MATRIX);
    if (!linked_ || !GL::isDrawing()) return;
    use();
    const char* samplers[] = {"CC_Texture0", "CC_Texture1", "CC_Texture2", "CC_Texture3"};
    for (int i = 0; i < 4; ++i) setUniformLocationWith1i(getUniformLocation(samplers[i]), i);
}

void GLProgram::use() {
    GL::useProgram(program_);
}

void GLProgram::setUniformsForBuiltins() {
    setUniformsForBuiltins(Mat4::IDENTITY);
}

void GLProgram::setUniformsForBuiltins(const Mat4& modelView) {
    if (!linked_ || !GL::isDrawing()) return;
    const Mat4& projection = Director::getInstance()->getProjectionMatrix();
    if (builtinP_ >= 0) setUniformLocationWithMatrix4fv(builtinP_, projection.m, 1);
    if (builtinMV_ >= 0) setUniformLocationWithMatrix4fv(builtinMV_, modelView.m, 1);
    if (builtinMVP_ >= 0) {
        const Mat4 mvp = projection * modelView;
        setUniformLocationWithMatrix4fv(builtinMVP_, mvp.m, 1);
    }
}

void GLProgram::bindAttribLocation(const std::string& attributeName, unsigned int index) const {
    if (GL::isDrawing() && program_) glBindAttribLocation(program_, index, attributeName.c_str());
}

int GLProgram::getAttribLocation(const std::string& attributeName) const {
    if (!GL::isDrawing() || !program_) return -1;
    return glGetAttribLocation(program_, attributeName.c_str());
}

int GLProgram::getUniformLocation(const std::string& name) const {
    auto it = uniformLocations_.find(name);
    return it == uniformLocations_.end() ? -1 : it->second;
}

void GLProgram::setUniformLocationWith1i(int location, int i1) {
    if (location < 0 || !GL::isDrawing()) return;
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
    glUniformMatrix4fv(location, static_cast<GLsizei>(numberOfMatrices), GL_FALSE, matrixArray);
}

}  // namespace cocos2d
