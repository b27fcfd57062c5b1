// The sprite blended towards the node colour by "colorpercent" (0 = texture, 1 = colour).
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform float colorpercent;

void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    vec3 target = v_fragmentColor.rgb * c.a;
    gl_FragColor = vec4(mix(c.rgb, target, clamp(colorpercent, 0.0, 1.0)), c.a) * v_fragmentColor.a;
}
