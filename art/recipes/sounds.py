"""The sound effects and the music, as the MP3 files that the game plays. The recipes are in audio/."""

from audio import effects, master, music


def declare(res):
    for name in effects.EFFECTS:
        folder = "quorvane/audio" if name.startswith("quorvane") else "audio"
        res.job(f"{folder}/s_{name}.mp3", render_effect, name)
    for name in music.MUSIC:
        res.job(f"audio/m_{name}.mp3", render_music, name, res.edition.name)


def render_effect(name):
    level, recipe = effects.EFFECTS[name]
    return master.effect_mp3(recipe(), level)


def render_music(name, edition):
    level, recipe = music.MUSIC[name]
    return master.music_mp3(recipe(music.BANDS[edition]), level)
