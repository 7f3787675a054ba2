"""A hatchling on bones, for any armature."""
from animations.loops import swing
from art.figures import flyers


class HatchlingRig:
    def __init__(self, armature, colour, density):
        def picture(part, body):
            return armature.picture(f"{colour}_{part}", 84, 108, body, density=density)

        self.heads = {mood: picture(mood, flyers.hatchling_head(colour, mood)) for mood in ("open", "happy")}
        self.body = picture("body", flyers.hatchling_body(colour))
        self.wing = picture("wing", flyers.hatchling_wing(colour))
        self.tail = picture("tail", flyers.hatchling_tail(colour))

    def add(self, movement, root, duration, flaps, reach, laugh_at):
        """Hangs it on `root`. The wings beat `flaps` times through `reach` degrees; it laughs once in the loop."""
        x, y = flyers.HATCHLING_SHOULDER
        for side in (-1, 1):
            flank = movement.bone(parent=root, scale_x=side)
            movement.bone(self.wing, parent=flank, x=x, y=y, rotation=swing(duration, 6 - reach * .25, reach, flaps),
                          scale=1 + reach / 90)
        x, y = flyers.HATCHLING_TAIL_ROOT
        movement.bone(self.tail, parent=root, x=x, y=y, rotation=swing(duration, -8, 12, 2))
        movement.bone(self.body, parent=root)
        x, y = flyers.HATCHLING_NECK
        faces = [(0, self.heads["open"]), (laugh_at, self.heads["happy"]), (laugh_at + .45, self.heads["open"])]
        movement.bone(faces, parent=root, x=x, y=swing(duration, y, .8, 2, .2), rotation=swing(duration, 0, 6))
