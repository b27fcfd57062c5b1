// The sprite's shape filled with the node colour (hit flashes): only the texture's alpha counts.
#ifdef GL_ES
precision lowp float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main()
{
    float a = texture2D(CC_Texture0, v_texCoord).a * v_fragmentColor.a;
    gl_FragColor = vec4(v_fragmentColor.rgb * a, a);
}
